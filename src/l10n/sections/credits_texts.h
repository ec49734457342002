#pragma once

#include "l10n/catalogue_section.h"

// The texts of the credit prompts.
class CreditTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString getCredits() const;
    // The same word in both languages.
    QString continueCharge() const;
    QString notEnoughCredits(const QString& creditName) const;
    QString insufficientCreditsMessage(int required, int balance, const QString& creditName) const;
    QString creditCost(int amount, const QString& creditName) const;
};
