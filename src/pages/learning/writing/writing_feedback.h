#pragma once

#include "core/json.h"

#include <QList>
#include <QString>
#include <QStringList>

// The review of a marked essay as the result view shows it. The server's feedback object is
// free-form: every member is optional and read in its text form.
struct WritingFeedback {
    struct GrammarError {
        QString original;
        QString correction;
        QString explanation;  // empty: none given
    };
    struct VocabularySuggestion {
        QString original;
        QString suggestion;
        QString reason;
    };

    QString overallComment;
    QStringList strengths;
    QList<GrammarError> grammarErrors;
    QList<VocabularySuggestion> vocabularySuggestions;
    QString structureFeedback;  // empty: no section
    QString improvedVersion;    // empty: no section

    static WritingFeedback fromJson(const Json& feedback);
};
