#pragma once

#include <QString>

// The languages the interface texts exist in.
enum class TextLanguage { en, zh };

// The base of each section of the catalogue. Every accessor gives its English and Chinese text
// side by side through pick(), so neither version can lack a text. Numbers are written in plain
// decimal; values are joined in where each language puts them.
class CatalogueSection {
protected:
    explicit CatalogueSection(TextLanguage language)
        : _language(language)
    {
    }

    QString pick(const QString& english, const QString& chinese) const
    {
        return _language == TextLanguage::zh ? chinese : english;
    }

private:
    TextLanguage _language;
};
