/*
 * Builds one word's JSON for the chosen detail level, adding fields as the level rises.
 */
#include "translate/word_entry.h"

namespace devserver {

Json wordJson(const WordEntry& word, DetailLevel detail)
{
    Json json;
    json["original"] = word.original;
    json["translation"] = word.translation;
    if (detail != DetailLevel::low) {
        // An empty phonetic string is left out just like a missing one.
        if (word.phonetic && !word.phonetic->empty())
            json["phonetic"] = *word.phonetic;
        if (word.pos)
            json["pos"] = *word.pos;
    }
    // The example goes out only at the high level, even when the analysers found one.
    if (detail == DetailLevel::high && word.example)
        json["example"] = *word.example;
    json["is_phrase"] = word.isPhrase;
    return json;
}

} // namespace devserver
