/*
 * Declares the settings page's getters over a privately inherited CatalogueSection. The
 * using-declaration takes over the base's constructors, so the section is constructed like its
 * base. Callers see only these const methods.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of the settings page.
class SettingsTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString legal() const;
    QString shortcuts() const;
    QString wordFilter() const;
    QString translateFullSelection() const;
    QString translateAllWords() const;
    QString skipChineseParticles() const;
    QString skipEnglishStopwords() const;
    QString skipCommonWords() const;
    QString translationDetailLevel() const;
    QString basicTranslation() const;
    QString pinyinAndPartOfSpeech() const;
    QString pinyinPartOfSpeechAndExamples() const;
    QString downloadMyData() const;
    QString downloadMyDataSubtitle() const;
    QString downloadMyDataSignedOut() const;
    QString requestDataDeletion() const;
    QString requestDataDeletionSignedOut() const;
    QString loading() const;
    QString change() const;
    QString recordScreenshotShortcut() const;
    QString recordClipboardShortcut() const;
    QString pressShortcutYouWant() const;
    QString save() const;
    QString shortcutNotRegistered() const;
    QString shortcutsMustDiffer() const;
    // The three subtitle getters take the cost as an int and the unit name separately. Price and
    // credit name therefore come from the caller rather than being fixed in the catalogue.
    QString basicTranslationSubtitle(int cost, const QString& creditName) const;
    QString pinyinAndPartOfSpeechSubtitle(int cost, const QString& creditName) const;
    QString pinyinPartOfSpeechAndExamplesSubtitle(int cost, const QString& creditName) const;
    // The support address arrives as plain text and is inserted as given into both languages.
    QString requestDataDeletionSubtitle(const QString& supportAddress) const;
};
