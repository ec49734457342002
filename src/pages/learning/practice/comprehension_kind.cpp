/*
 * Holds what differs between listening and reading exercises: which questions take a typed answer,
 * when answers may be sent, and the sheet's style and the page's texts for each kind.
 */
#include "pages/learning/practice/comprehension_kind.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_palette.h"

bool answersInTextField(ComprehensionKind kind, const QString& questionType)
{
    if (kind == ComprehensionKind::listening)
        return questionType == QLatin1String("dictation");
    return questionType != QLatin1String("multiple_choice")
           && questionType != QLatin1String("true_false");
}

bool canSubmitAnswers(ComprehensionKind kind, qsizetype questions, qsizetype answers)
{
    // An exercise without questions can never be submitted, whatever its kind.
    if (questions == 0)
        return false;
    // With 3 questions, listening allows a submit at 3 answers or more, while reading allows it
    // only at exactly 3.
    return kind == ComprehensionKind::listening ? answers >= questions : answers == questions;
}

QuizSheetStyle quizSheetStyle(ComprehensionKind kind, const AppLocalizations& texts)
{
    // Listening gets its own accent and the dictation hint; the style's two flags are off for
    // listening and on for reading.
    if (kind == ComprehensionKind::listening)
        return {QuelmPalette::listeningAccent, texts.listeningQuestions(), texts.dictationHint(),
                false, false};
    return {QuelmPalette::primary, texts.readingQuestions(), texts.freeAnswerHint(), true, true};
}

ComprehensionTexts comprehensionTexts(ComprehensionKind kind, const AppLocalizations& texts,
                                      const QString& topicIcon)
{
    if (kind == ComprehensionKind::listening)
        return {texts.listeningPageTitle(topicIcon), texts.generatingListening(),
                texts.noListeningContent()};
    return {texts.readingPageTitle(topicIcon), texts.generatingReading(), texts.noReadingArticle()};
}
