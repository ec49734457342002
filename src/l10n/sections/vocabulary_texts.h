/*
 * Declares the vocabulary book's texts on a privately inherited CatalogueSection, so only these
 * getters are public and its constructors are reused.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of the vocabulary book.
class VocabularyTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString vocabularyCloud() const;
    QString noSavedWordsYet() const;
    QString couldNotLoadVocabulary(const QString& error) const;
    QString reviewStage(int stage) const;
    QString couldNotDelete(const QString& error) const;
};
