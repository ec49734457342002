/*
 * Builds the JSON writing task from topic material. Up to eight key words take their first CEDICT
 * translation and their WordNet definition. Four guiding questions use the theme and some of those
 * words, and the prompt states the asked word range.
 */
#include "practice/writing_task.h"

#include "translate/reverse_lookup.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr std::size_t keyWords = 8;

} // namespace

Json writingTask(const TopicMaterial& material, const Cedict& cedict, std::int64_t minWords, std::int64_t maxWords)
{
    const std::string& theme = material.theme;
    Json vocabulary = Json::array();
    std::vector<std::string> words;
    for (const WordSense& sense : material.words) {
        if (words.size() >= keyWords)
            break;
        // Only the first Chinese translation is kept. A word with none gets an empty string and
        // stays in the vocabulary.
        const auto chinese = chineseForEnglish(cedict, sense.word, sense.wordClass, 1);
        vocabulary.push_back({{"word", sense.word},
                              {"translation", chinese.empty() ? std::string() : chinese.front()},
                              {"definition", sense.definition}});
        words.push_back(sense.word);
    }
    // Indexes wrap around the key words: with two words, word(3) is words[1]. With no words, the
    // theme fills every slot.
    const auto word = [&](std::size_t i) { return words.empty() ? theme : words[i % words.size()]; };
    Json questions = Json::array({"What does " + theme + " mean in your own daily life?",
                                  "When did " + word(1) + " last matter to you? What happened?",
                                  "How are " + word(2) + " and " + word(3) + " connected to " + theme + "?",
                                  "What would you tell a friend who knows little about " + theme + "?"});
    // With the default bounds this reads "300 to 500".
    const std::string range = std::to_string(minWords) + " to " + std::to_string(maxWords);
    return Json{{"prompt", "Write an essay of " + range + " words about " + theme
                               + ". Describe your own experience, use some of the key words below, and end with "
                                 "your opinion."},
                {"theme", theme},
                {"guiding_questions", std::move(questions)},
                {"key_vocabulary", std::move(vocabulary)},
                {"min_words", minWords},
                {"max_words", maxWords}};
}

} // namespace devserver
