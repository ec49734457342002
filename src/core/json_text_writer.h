#pragma once

#include <QString>

// Writes compact JSON text straight into a QString, without building a document first. The
// caller gives a well-formed sequence: a key before every member value, every container closed.
class JsonTextWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(const char* name);

    void value(const QString& text);
    void value(int number);
    void value(bool flag);
    void null();

    QString take() { return std::move(_text); }

private:
    void _beforeValue();
    void _writeString(const QString& text);

    QString _text;
    // A value written at this nesting level already needs a comma before the next one.
    bool _needsComma = false;
};
