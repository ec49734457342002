#pragma once

#include "services/translate/translation_result.h"

// A translation of `wordCount` words for the `entry`-th history entry: every word with its
// phonetics, part of speech and example, every seventh a phrase, texts varying by entry.
TranslationResult sampleTranslation(int entry, int wordCount);
