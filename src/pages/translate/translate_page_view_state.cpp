/*
 * Sorts a result's words, then the words that phrase splitting added, into phrases and single
 * words, and decides whether a result is drawn as word cards or as an error box.
 */
#include "pages/translate/translate_page_view_state.h"

#include "services/translate/learning_text.h"

WordGroups groupResultWords(const QList<WordViewModel>& resultWords,
                            const QList<WordViewModel>& addedWords, AppMarket market)
{
    WordGroups groups;
    for (const QList<WordViewModel>* list : {&resultWords, &addedWords}) {
        for (const WordViewModel& word : *list) {
            if (isPhraseOriginal(word.original, word.isPhrase, market))
                groups.phrases.append(word);
            else
                groups.words.append(word);
        }
    }
    return groups;
}

bool showsWordCards(const ResultViewModel& result)
{
    // A code of 200 with an empty word list, or any other code, goes to the error box.
    return result.code == 200 && !result.words.isEmpty();
}
