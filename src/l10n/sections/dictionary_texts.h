/*
 * Declares the dictionary texts as const getters; dictionaryFailure wraps a caller-given error,
 * the rest take no input.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of the dictionary.
class DictionaryTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString dictionaryChineseHint() const;
    QString dictionaryEmptyState() const;
    QString dictionaryHint() const;
    QString dictionaryLookUp() const;
    QString dictionaryFailure(const QString& error) const;
    QString speakHeadwordTip() const;
};
