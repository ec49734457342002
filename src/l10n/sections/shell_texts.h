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
    // A control's tooltip naming the keys that also work it: "Translate (Ctrl+1)".
    QString withShortcut(const QString& name, const QString& keys) const;
    QString mainNavigation() const;
    QString showWindow() const;
    QString exitApp() const;
};
