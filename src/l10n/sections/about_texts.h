#pragma once

#include "l10n/catalogue_section.h"

// The texts of the about page and the policy links.
class AboutTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString whyQuelm() const;
    QString aboutParagraph() const;
    QString privacyPolicy() const;
    QString termsOfService() const;
    QString refundPolicy() const;
    QString copyrightPolicy() const;
    QString versionLabel(const QString& version) const;
};
