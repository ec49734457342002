#pragma once

#include "l10n/catalogue_section.h"

// The texts of the comprehension practice pages, listening and reading. Like the rest of the
// learning side they exist in the CN build only; the English texts keep the catalogue complete.
class PracticeTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString listeningPageTitle(const QString& icon) const;
    QString readingPageTitle(const QString& icon) const;
    // The tooltip of the app bar's refresh button, with the bare amount.
    QString newPassageTip(qint64 cost) const;
    QString generatingListening() const;
    QString generatingReading() const;
    QString noListeningContent() const;
    QString noReadingArticle() const;
    QString answeringIsFree(const QString& passageCost) const;

    QString playPassageTip() const;
    QString stopPassageTip() const;
    QString aboutSeconds(qint64 seconds) const;
    QString playingPassage() const;
    QString showTranscript() const;
    QString hideTranscript() const;
    QString speechUnavailable() const;
    QString articleLength(const QString& difficulty, qint64 wordCount) const;

    QString listeningQuestions() const;
    QString readingQuestions() const;
    QString questionsMissing() const;
    QString dictationHint() const;
    QString freeAnswerHint() const;
    QString submitAnswers() const;
    QString anotherPassage() const;
    QString submitFailed(const QString& failureTextForm) const;

    QString correctCount(qint64 correct, qint64 total) const;
    QString wrongAnswerQuestion(const QString& question) const;
    QString yourAnswer(const QString& answer) const;
    QString rightAnswer(const QString& answer) const;
    QString answerExplanation(const QString& explanation) const;
};
