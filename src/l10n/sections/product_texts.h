#pragma once

#include "l10n/catalogue_section.h"

// The product's own names: the app's, and the credit unit's and plans' until the server
// names them.
class ProductTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString appTitle() const;
    QString appFullName() const;
    QString fallbackCreditName() const;
    QString freePlanName() const;
    QString standardPlanName() const;
    QString premiumPlanName() const;
};
