#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// One English sense of a gloss as a lookup key: "to take off (of a plane)" → "take off".
struct GlossKey {
    std::string key;
    bool verb = false;   // it began with "to "
    bool marked = false; // it carried a register tag: (literary), (dialect), (old), (Tw) ...
    bool qualified = false; // a bracketed note narrowed it: "over (a certain age)"
};

// The lookup keys of one dictionary gloss (split at ";"); none for cross-references such as
// "variant of ..." or "surname ...", nor for senses longer than four words.
std::vector<GlossKey> glossKeys(std::string_view gloss);

// A gloss that only points elsewhere ("variant of", "used in", "see ...", "surname ...").
bool isReferenceGloss(std::string_view gloss);

} // namespace devserver
