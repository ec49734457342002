/*
 * Declares the update dialog's texts on a privately inherited CatalogueSection, so callers see
 * only these getters; latestVersion is the one that takes an argument, a version string.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of the update dialog.
class UpdateTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString updateDefaultNotes() const;
    QString updateAvailable() const;
    QString whatsNew() const;
    QString updateRequiredWarning() const;
    QString quit() const;
    QString updateNow() const;
    QString updateDownloadFailed() const;
    QString downloadingUpdate() const;
    QString latestVersion(const QString& version) const;
};
