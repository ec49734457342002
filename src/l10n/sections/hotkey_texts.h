#pragma once

#include "l10n/catalogue_section.h"

// The texts of the global shortcuts' rules.
class HotkeyTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString modifierHint() const;
};
