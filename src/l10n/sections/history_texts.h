/*
 * Declares the history texts as const getters; only couldNotLoadCloudHistory takes input, the
 * caller's error text.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of the history list and detail.
class HistoryTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString translationDetail() const;
    QString cloudTranslationHistory() const;
    QString searchHistoryHint() const;
    QString noHistoryYet() const;
    QString tapForDetails() const;
    QString deleteTooltip() const;
    QString couldNotLoadCloudHistory(const QString& error) const;
};
