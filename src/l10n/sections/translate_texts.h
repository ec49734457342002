/*
 * Declares TranslatePageTexts, whose class name differs from the file's. It inherits
 * CatalogueSection privately and takes over its constructors. Every getter is const, and only
 * pressShortcutToStart and resultError take arguments.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of the translate page and its drawer.
class TranslatePageTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString aboutQuelm() const;
    QString englishLearning() const;
    QString englishLearningDescription() const;
    QString dictionary() const;
    QString localTranslationHistory() const;
    QString vocabulary() const;
    QString settings() const;
    QString ready() const;
    QString screenshotPreview() const;
    QString howItWorks() const;
    QString screenshotTranslate() const;
    QString screenshotTranslateDescription() const;
    QString clipboardTranslate() const;
    QString clipboardTranslateDescription() const;
    QString vocabularyDescription() const;
    QString learnFromRealChinese() const;
    QString learnFromRealChineseDescription() const;
    QString translationHeading() const;
    QString phrases() const;
    QString words() const;
    QString account() const;
    QString emailSignIn() const;
    // The shortcut is expected as display text, and it is inserted unchanged.
    QString pressShortcutToStart(const QString& shortcut) const;
    QString resultError(const QString& error) const;
    QString openNavigationMenu() const;
};
