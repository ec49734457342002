/*
 * Builds JSON text step by step in _text, with _needsComma recording whether the current level
 * already holds a value. Each opener, value and key() first calls _beforeValue() to insert a
 * separating comma. Openers and key() then clear the flag, so the first item inside or the value
 * after the colon gets no comma; closers and values set it again.
 */
#include "core/json_text_writer.h"

void JsonTextWriter::beginObject()
{
    _beforeValue();
    _text += QLatin1Char('{');
    _needsComma = false;
}

void JsonTextWriter::endObject()
{
    // No _beforeValue() here: a comma before the closing brace would make invalid JSON.
    _text += QLatin1Char('}');
    _needsComma = true;
}

void JsonTextWriter::beginArray()
{
    _beforeValue();
    _text += QLatin1Char('[');
    _needsComma = false;
}

void JsonTextWriter::endArray()
{
    _text += QLatin1Char(']');
    _needsComma = true;
}

void JsonTextWriter::key(const char* name)
{
    _beforeValue();
    _text += QLatin1Char('"');
    // The key is copied as Latin-1 without escaping, so names must contain no quotes, backslashes
    // or control characters.
    _text += QLatin1StringView(name);
    _text += QLatin1String("\":");
    _needsComma = false;
}

void JsonTextWriter::value(const QString& text)
{
    _beforeValue();
    _writeString(text);
    _needsComma = true;
}

void JsonTextWriter::value(int number)
{
    _beforeValue();
    _text += QString::number(number);
    _needsComma = true;
}

void JsonTextWriter::value(bool flag)
{
    _beforeValue();
    _text += flag ? QLatin1String("true") : QLatin1String("false");
    _needsComma = true;
}

void JsonTextWriter::null()
{
    _beforeValue();
    _text += QLatin1String("null");
    _needsComma = true;
}

void JsonTextWriter::_beforeValue()
{
    if (_needsComma)
        _text += QLatin1Char(',');
}

void JsonTextWriter::_writeString(const QString& text)
{
    static const char hexDigits[] = "0123456789abcdef";
    _text += QLatin1Char('"');
    // Start of the run of characters still to be copied; unchanged runs are appended in one slice
    // rather than character by character.
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Only control characters below 0x20, the quote and the backslash need escaping;
        // everything else, non-ASCII included, is copied as it is.
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        _text += QStringView(text).sliced(plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (c) {
        case u'"':
            _text += QLatin1String("\\\"");
            break;
        case u'\\':
            _text += QLatin1String("\\\\");
            break;
        case u'\b':
            _text += QLatin1String("\\b");
            break;
        case u'\f':
            _text += QLatin1String("\\f");
            break;
        case u'\n':
            _text += QLatin1String("\\n");
            break;
        case u'\r':
            _text += QLatin1String("\\r");
            break;
        case u'\t':
            _text += QLatin1String("\\t");
            break;
        default:
            _text += QLatin1String("\\u00");
            _text += QLatin1Char(hexDigits[c >> 4]);
            _text += QLatin1Char(hexDigits[c & 0xf]);
        }
    }
    // Appends the tail after the last escaped character, or the whole text when nothing needed
    // escaping.
    _text += QStringView(text).sliced(plainFrom);
    _text += QLatin1Char('"');
}
