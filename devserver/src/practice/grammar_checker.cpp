/*
 * Wraps Link Grammar to tell whether an English sentence has a complete parse. The dictionary and
 * parse options are created lazily under the mutex on the first parses call, reused by every later
 * call, and freed in the destructor.
 */
#include "practice/grammar_checker.h"

#include <link-grammar/link-includes.h>

#include <stdexcept>

namespace devserver {

namespace {

// A sentence that takes longer is judged by what was found by then.
constexpr int longestParseSeconds = 1;

void ignoreMessage(lg_errinfo*, void*) {}

} // namespace

GrammarChecker::GrammarChecker() = default;

GrammarChecker::~GrammarChecker()
{
    if (_options)
        parse_options_delete(static_cast<Parse_Options>(_options));
    if (_dictionary)
        dictionary_delete(static_cast<Dictionary>(_dictionary));
}

// Called with _mutex held, so concurrent first calls cannot both create a dictionary; the const
// method fills the mutable handles.
void GrammarChecker::load() const
{
    // The library reports its locale guesses on stderr; they say nothing about a sentence.
    lg_error_set_handler(ignoreMessage, nullptr);
    Dictionary dictionary = dictionary_create_lang("en");
    if (!dictionary)
        throw std::runtime_error("the English grammar dictionary is missing (install link-grammar)");
    Parse_Options options = parse_options_create();
    parse_options_set_verbosity(options, 0);
    // Allowing zero null links, both as minimum and maximum, means only a parse that links every
    // word counts; one linkage is enough to answer yes.
    parse_options_set_min_null_count(options, 0);
    parse_options_set_max_null_count(options, 0);
    parse_options_set_linkage_limit(options, 1);
    parse_options_set_max_parse_time(options, longestParseSeconds);
    _dictionary = dictionary;
    _options = options;
}

bool GrammarChecker::parses(const std::string& sentence) const
{
    std::lock_guard lock(_mutex);
    if (!_dictionary)
        load();
    Sentence parsed = sentence_create(sentence.c_str(), static_cast<Dictionary>(_dictionary));
    // Text the library cannot turn into a Sentence counts as not parsing.
    if (!parsed)
        return false;
    const int linkages = sentence_parse(parsed, static_cast<Parse_Options>(_options));
    sentence_delete(parsed);
    return linkages > 0;
}

} // namespace devserver
