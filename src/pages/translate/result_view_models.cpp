#include "pages/translate/result_view_models.h"

WordViewModel toWordViewModel(const TranslationWord& word)
{
    return {word.original(),
            word.translation(),
            word.phonetic().value_or(QString()),
            word.pos().value_or(QString()),
            word.example().value_or(QString()),
            word.isPhrase()};
}

ResultViewModel toResultViewModel(const TranslationResult& result)
{
    ResultViewModel model{result.code(), result.message(), {}};
    for (const TranslationWord& word : result.words().value_or(QList<TranslationWord>()))
        model.words.append(toWordViewModel(word));
    return model;
}
