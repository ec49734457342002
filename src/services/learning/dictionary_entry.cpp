#include "services/learning/dictionary_entry.h"

#include "core/json_fields.h"

DictionaryEntry DictionaryEntry::fromJson(const Json& json)
{
    using JsonFields::optionalString;
    DictionaryEntry entry;
    entry.original = JsonFields::string(json, "original", {});
    entry.translation = JsonFields::string(json, "translation", {});
    entry.phonetic = optionalString(json, "phonetic");
    entry.pos = optionalString(json, "pos");
    entry.example = optionalString(json, "example");
    entry.exampleCn = optionalString(json, "example_cn");
    return entry;
}
