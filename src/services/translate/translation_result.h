#pragma once

#include "core/json.h"
#include "core/json_text_writer.h"

#include <QList>
#include <QString>
#include <optional>

// One entry of a translation's word-by-word breakdown. Immutable once built.
class TranslationWord {
public:
    TranslationWord(QString original, QString translation, std::optional<QString> phonetic = {},
                    std::optional<QString> pos = {}, std::optional<QString> example = {},
                    std::optional<bool> isPhrase = {});

    // Text fields take the text form of any JSON value; a missing or null key gives the
    // default. "is_phrase" counts only when it is a JSON boolean. Throws std::invalid_argument
    // when `json` is not an object.
    static TranslationWord fromJson(const Json& json);
    // "original" and "translation" always, then each optional field only when present.
    Json toJson() const;
    // The same object as toJson, written as text.
    void writeJson(JsonTextWriter& writer) const;

    const QString& original() const { return _original; }
    const QString& translation() const { return _translation; }
    const std::optional<QString>& phonetic() const { return _phonetic; }
    const std::optional<QString>& pos() const { return _pos; }
    const std::optional<QString>& example() const { return _example; }
    std::optional<bool> isPhrase() const { return _isPhrase; }

    friend bool operator==(const TranslationWord&, const TranslationWord&) = default;

private:
    QString _original;
    QString _translation;
    std::optional<QString> _phonetic;
    std::optional<QString> _pos;
    std::optional<QString> _example;
    std::optional<bool> _isPhrase;
};

// The outcome of one translation call. It never stands for a failure of its own: the code says
// what happened, so even a lost connection is a result. Immutable once built.
class TranslationResult {
public:
    TranslationResult(int code, QString message, std::optional<QList<TranslationWord>> words = {},
                      std::optional<Json> data = {});

    // Reads a server answer or a stored result. The code falls back to `httpStatusCode`, then
    // to 500; the message to "detail", then to "Unknown error". Throws std::invalid_argument
    // when `json` is not an object, "words" is not a list or one of its entries is no object.
    // Taken by value: an answer moved in keeps its "data" without a copy.
    static TranslationResult fromJson(Json json, std::optional<int> httpStatusCode = std::nullopt);

    // The form the local history keeps: "code", "message" and "data" holding only "words"
    // (null when there are none). fromJson reads it back to an equal result without "data"'s
    // other members.
    QString toStoredJsonText() const;

    int code() const { return _code; }
    const QString& message() const { return _message; }
    const std::optional<QList<TranslationWord>>& words() const { return _words; }
    // The answer's "data" when it was an object; the top-up prompt reads "required" and
    // "balance" from it.
    const std::optional<Json>& data() const { return _data; }

private:
    int _code;
    QString _message;
    std::optional<QList<TranslationWord>> _words;
    std::optional<Json> _data;
};
