#pragma once

#include "l10n/catalogue_section.h"

// The texts of the main shell and the first-run guide.
class ShellTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString translate() const;
    QString learn() const;
    QString onboardingTitle() const;
    QString onboardingBody() const;
    QString gotIt() const;
    QString minimisedWithoutTray() const;
    QString screenshotShortcutLabel(const QString& shortcut) const;
    QString back() const;
    QString showWindow() const;
    QString exitApp() const;
};
