/*
 * Converts between JSON and the immutable TranslationWord and TranslationResult values. Reading
 * treats a null member as a missing one. fromJson gathers the word list, code, message and raw
 * "data" from an answer. toStoredJsonText writes a reduced form through JsonTextWriter that
 * fromJson reads back. TranslationWord::writeJson is the single definition of a word's JSON, and
 * toJson reuses it.
 */
#include "services/translate/translation_result.h"

#include <stdexcept>

namespace {

const Json* member(const Json& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void requireObject(const Json& json, const char* what)
{
    if (!json.is_object())
        throw std::invalid_argument(std::string(what) + " is not a JSON object");
}

void writeOptional(JsonTextWriter& writer, const char* key, const std::optional<QString>& value)
{
    if (value) {
        writer.key(key);
        writer.value(*value);
    }
}

// A "data" that is missing or is not an object means no breakdown, and so does a "words" that is
// missing or null. A present "words" of any other non-list type throws. An empty list gives an
// empty QList, which is different from no breakdown.
std::optional<QList<TranslationWord>> wordsOf(const Json& answer)
{
    const Json* data = member(answer, "data");
    if (!data || !data->is_object())
        return std::nullopt;
    const Json* words = member(*data, "words");
    if (!words)
        return std::nullopt;
    if (!words->is_array())
        throw std::invalid_argument("translation \"words\" is not a list");
    QList<TranslationWord> result;
    result.reserve(qsizetype(words->size()));
    for (const Json& word : *words)
        result.append(TranslationWord::fromJson(word));
    return result;
}

// Parses base 10 only. For example, "200" gives 200, while "2.5", "abc" or a missing text give
// nothing, because the empty fallback does not parse.
std::optional<int> wholeNumber(const std::optional<QString>& text)
{
    bool ok = false;
    const int value = text.value_or(QString()).toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

TranslationWord::TranslationWord(QString original, QString translation,
                                 std::optional<QString> phonetic, std::optional<QString> pos,
                                 std::optional<QString> example, std::optional<bool> isPhrase)
    : _original(std::move(original))
    , _translation(std::move(translation))
    , _phonetic(std::move(phonetic))
    , _pos(std::move(pos))
    , _example(std::move(example))
    , _isPhrase(isPhrase)
{
}

TranslationWord TranslationWord::fromJson(const Json& json)
{
    requireObject(json, "translation word");
    // A non-boolean such as 1 or "true" is ignored and leaves the flag unset.
    const Json* isPhrase = member(json, "is_phrase");
    return TranslationWord(
        jsonMemberText(json, "original").value_or(QString()),
        jsonMemberText(json, "translation").value_or(QString()), jsonMemberText(json, "phonetic"),
        jsonMemberText(json, "pos"), jsonMemberText(json, "example"),
        isPhrase && isPhrase->is_boolean() ? std::optional<bool>(isPhrase->get<bool>())
                                           : std::nullopt);
}

// Writes the text form and parses it back, so toJson and writeJson cannot drift apart.
Json TranslationWord::toJson() const
{
    JsonTextWriter writer;
    writeJson(writer);
    return parseJsonLenient(writer.take().toUtf8());
}

void TranslationWord::writeJson(JsonTextWriter& writer) const
{
    writer.beginObject();
    writer.key("original");
    writer.value(_original);
    writer.key("translation");
    writer.value(_translation);
    writeOptional(writer, "phonetic", _phonetic);
    writeOptional(writer, "pos", _pos);
    writeOptional(writer, "example", _example);
    // Written only when set, so an unset flag stays unset after a store and reload.
    if (_isPhrase) {
        writer.key("is_phrase");
        writer.value(*_isPhrase);
    }
    writer.endObject();
}

TranslationResult::TranslationResult(int code, QString message,
                                     std::optional<QList<TranslationWord>> words,
                                     std::optional<Json> data)
    : _code(code)
    , _message(std::move(message))
    , _words(std::move(words))
    , _data(std::move(data))
{
}

TranslationResult TranslationResult::fromJson(Json json, std::optional<int> httpStatusCode)
{
    requireObject(json, "translation answer");
    auto words = wordsOf(json);
    // The code falls back twice. For example, a "code" of "abc" with HTTP status 402 gives 402,
    // and the same answer with no status gives 500.
    const int code =
        wholeNumber(jsonMemberText(json, "code")).value_or(httpStatusCode.value_or(500));
    QString message =
        jsonMemberText(json, "message")
            .value_or(jsonMemberText(json, "detail").value_or(QStringLiteral("Unknown error")));
    std::optional<Json> data;
    // "data" is moved out only after wordsOf and the text lookups have read it. Moving it earlier
    // would leave them reading a moved-from value.
    if (const auto it = json.find("data"); it != json.end() && it->is_object())
        data = std::move(*it);
    return TranslationResult(code, std::move(message), std::move(words), std::move(data));
}

QString TranslationResult::toStoredJsonText() const
{
    JsonTextWriter writer;
    writer.beginObject();
    writer.key("code");
    writer.value(_code);
    writer.key("message");
    writer.value(_message);
    writer.key("data");
    writer.beginObject();
    writer.key("words");
    // A missing list is written as null and reads back as no breakdown, while an empty list is
    // written as [] and reads back as an empty list.
    if (_words) {
        writer.beginArray();
        for (const TranslationWord& word : *_words)
            word.writeJson(writer);
        writer.endArray();
    } else {
        writer.null();
    }
    writer.endObject();
    writer.endObject();
    return writer.take();
}
