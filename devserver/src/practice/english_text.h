#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// Plain-text helpers for the English that practice material is made of and that learners write.

// The English words of a text as written: runs of ASCII letters, with an apostrophe or a hyphen
// inside a word kept ("don't", "well-known").
std::vector<std::string> englishWords(std::string_view text);

// How many English words a text has (each run of letters counts once).
std::size_t englishWordCount(std::string_view text);

// The lower-case words of a text joined by single spaces: what two answers are compared by.
std::string normalisedWords(std::string_view text);

// The sentences of a text, each ending at ".", "!" or "?" (with closing quotes) or at a line
// break; trimmed, empty ones left out.
std::vector<std::string> splitSentences(std::string_view text);

// The paragraphs of a text: its non-blank lines.
std::vector<std::string> splitParagraphs(std::string_view text);

// The text with its first letter in upper case and a full stop at the end when it has no
// closing punctuation.
std::string asSentence(std::string_view text);

} // namespace devserver
