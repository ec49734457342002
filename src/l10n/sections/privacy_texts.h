/*
 * Declares the privacy section's getters. Private inheritance hides CatalogueSection's members
 * from callers, and the using-declaration takes over its constructors unchanged.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of the data export and deletion request.
class PrivacyTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString requestDataDeletionQuestion() const;
    QString deletionRequestExplanation() const;
    QString submitRequest() const;
    QString deletionRequestRecorded(const QString& supportAddress) const;
    QString couldNotSubmitDeletionRequest(const QString& error) const;
    QString savedTo(const QString& path) const;
    QString couldNotExportData(const QString& error) const;
};
