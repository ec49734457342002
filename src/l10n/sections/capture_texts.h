/*
 * Declares the capture texts as const getters returning QString; those with parameters fold
 * caller-given shortcut, credit-name, error or folder text into their message. Private inheritance
 * keeps CatalogueSection's members out of callers' reach, while the using-declaration still lets
 * this class be built with the section's own constructors.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of screenshot and clipboard capture and its translation.
class CaptureTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString cancel() const;
    QString translationComplete() const;
    QString signInRequiredOrExpired() const;
    QString signInRequired() const;
    QString signInPrompt() const;
    QString goToSignIn() const;
    QString clipboardEmpty() const;
    QString translatingClipboard() const;
    QString readingClipboard() const;
    QString screenshotCancelled() const;
    QString screenshotCapturedTranslating() const;
    QString capturingScreenshot() const;
    QString shortcutsReady(const QString& screenshotShortcut,
                           const QString& clipboardShortcut) const;
    QString notEnoughCreditsToTranslate(const QString& creditName) const;
    QString translationFailed(const QString& error) const;
    QString requestFailed(const QString& error) const;
    QString captureError(const QString& error) const;
    QString screenshotFolderRefused(const QString& folder) const;
};
