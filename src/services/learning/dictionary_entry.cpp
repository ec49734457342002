/*
 * Builds a DictionaryEntry from one lookup result's JSON: "original" and "translation" are read
 * with a `{}` default, and the other four fields are left optional.
 */
#include "services/learning/dictionary_entry.h"

#include "core/json_fields.h"

DictionaryEntry DictionaryEntry::fromJson(const Json& json)
{
    using JsonFields::string;
    DictionaryEntry entry;
    entry.original = JsonFields::string(json, "original", {});
    entry.translation = JsonFields::string(json, "translation", {});
    entry.phonetic = string(json, "phonetic");
    entry.pos = string(json, "pos");
    entry.example = string(json, "example");
    entry.exampleCn = string(json, "example_cn");
    return entry;
}
