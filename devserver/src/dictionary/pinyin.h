#pragma once

#include <string>
#include <string_view>

namespace devserver {

// "ping2 guo3" → "píngguǒ": tone numbers become marks on the vowel that carries the tone
// ("u:" and "v" are ü), syllables are joined, and an apostrophe separates a syllable that
// starts with a, o or e ("xi1 an1" → "xī'ān"). Tokens that are not syllables are kept.
std::string pinyinWithToneMarks(std::string_view numbered);

} // namespace devserver
