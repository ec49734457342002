#pragma once

#include "l10n/catalogue_section.h"

// The texts of what the app asks of a Wayland desktop through its portal: global shortcuts and
// screenshots, and why one of them is not there.
class DesktopPortalTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    // What was asked for, joined into the messages below.
    QString globalShortcutsFeature() const;
    QString screenshotFeature() const;

    QString portalMissing(const QString& feature) const;
    QString portalNoAnswer(const QString& feature) const;
    QString portalFailed(const QString& feature, const QString& detail) const;
    QString portalEnded(const QString& feature) const;
    QString portalStopped(const QString& feature) const;

    // A message above, followed by what it means for the hotkeys.
    QString hotkeysOff(const QString& reason) const;
    QString shortcutsDeclined() const;

    // How each shortcut is described in the desktop's shortcut settings.
    QString screenshotShortcutDescription() const;
    QString clipboardShortcutDescription() const;

    QString screenshotFileMissing(const QString& path) const;
    QString screenshotNotPng(const QString& path) const;
    QString screenshotNotSaved(const QString& path) const;
};
