/*
 * Turns a translation result and its words into the page's plain view records. Optional fields,
 * such as a missing part of speech or word list, become empty values.
 */
#include "pages/translate/result_view_models.h"

WordViewModel toWordViewModel(const TranslationWord& word)
{
    return {word.original(),
            word.translation(),
            word.phonetic(),
            word.pos().value_or(QString()),
            word.example(),
            word.isPhrase()};
}

ResultViewModel toResultViewModel(const TranslationResult& result)
{
    ResultViewModel model{result.code(), result.message(), {}};
    // An absent word list gives a model with no words.
    for (const TranslationWord& word : result.words().value_or(QList<TranslationWord>()))
        model.words.append(toWordViewModel(word));
    return model;
}
