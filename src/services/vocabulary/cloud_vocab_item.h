#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

// One word of the cloud vocabulary book. Immutable once built.
class CloudVocabItem {
public:
    CloudVocabItem(qint64 id, QString word, std::optional<QString> translation = {},
                   std::optional<QString> phonetic = {}, std::optional<QString> example = {},
                   qint64 reviewStage = 0);

    // "id" (integer) and "word" (text) are required; "translation", "phonetic" and "example"
    // optional texts; "review_stage" an integer, 0 when missing; "next_review_date", when
    // present, must be an ISO 8601 date and time though it is not kept. Throws JsonFieldError.
    static CloudVocabItem fromJson(const Json& json);

    qint64 id() const { return _id; }
    const QString& word() const { return _word; }
    const std::optional<QString>& translation() const { return _translation; }
    const std::optional<QString>& phonetic() const { return _phonetic; }
    const std::optional<QString>& example() const { return _example; }
    qint64 reviewStage() const { return _reviewStage; }

private:
    qint64 _id;
    QString _word;
    std::optional<QString> _translation;
    std::optional<QString> _phonetic;
    std::optional<QString> _example;
    qint64 _reviewStage;
};
