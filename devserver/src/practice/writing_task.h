#pragma once

#include "core/json.h"
#include "practice/topic_material.h"

#include <cstdint>

namespace devserver {

class Cedict;

// A writing task on a topic: the prompt, guiding questions on the topic's words, and key
// vocabulary ({"word", "translation", "definition"}), with the asked length. Stored as it is
// and read back when the essay is marked.
Json writingTask(const TopicMaterial& material, const Cedict& cedict, std::int64_t minWords, std::int64_t maxWords);

} // namespace devserver
