#pragma once

#include "l10n/catalogue_section.h"

// The texts of the dictionary.
class DictionaryTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString dictionaryChineseHint() const;
    QString dictionaryEmptyState() const;
};
