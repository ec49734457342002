/*
 * Declares writing practice's texts on a privately inherited CatalogueSection; the getters with
 * qint64 parameters take credit counts that are formatted into the text, and the QString
 * parameters are joined to it as given.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of writing practice. The page exists in the CN build only; the English texts keep
// the catalogue complete.
class WritingTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString writingPageTitle(const QString& icon) const;
    QString settingWritingTask() const;
    QString markingEssay() const;
    QString retryWritingTask(qint64 lightCost) const;
    QString writingTaskTitle() const;
    QString writingTaskLoading() const;
    QString writingGuidance() const;
    QString writingKeyVocabulary() const;
    QString writingGuidanceLine(const QString& question) const;
    QString yourEssay() const;
    QString essayHint() const;
    // costText is appended unchanged after a lead-in in the interface language.
    QString essayCostNow(const QString& costText) const;
    // shortCost fills the price for essays up to 200 words and maxCost the ceiling for longer
    // ones.
    QString essayPriceRange(qint64 shortCost, qint64 maxCost) const;
    QString submitEssay() const;
    QString submitEssayPriced(qint64 cost) const;
    QString noWritingFeedback() const;
    QString writingScoreOutOf() const;
    QString writingResultTitle() const;
    QString overallComment() const;
    QString writingStrengths() const;
    QString grammarErrors() const;
    QString vocabularySuggestions() const;
    QString structureFeedback() const;
    QString improvedVersion() const;
    QString strengthLine(const QString& item) const;
    QString grammarOriginal(const QString& original) const;
    QString grammarCorrection(const QString& correction) const;
    QString newEssay(qint64 lightCost) const;
};
