/*
 * Declares the result view's getters, all const and all returning a QString. Private inheritance
 * from CatalogueSection hides its members from users. The inherited constructors build the section
 * exactly as the base is built.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of the result view and phrase splitting.
class ResultTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString pinyin() const;
    QString ipa() const;
    QString saveToVocabulary() const;
    QString exampleLabel() const;
    QString alreadySplit() const;
    QString splitPhraseTooltip() const;
    QString wordsAlreadyInResult() const;
    QString signInToUseVocabulary() const;
    QString addedToVocabulary(const QString& word) const;
    QString couldNotSaveWord(const QString& error) const;
    QString couldNotSplit(const QString& error) const;
};
