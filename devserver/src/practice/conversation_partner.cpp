/*
 * Builds a speaking scenario from topic material and produces a scripted partner's lines from it
 * without any language model. The scenario JSON holds a title, description, theme and up to ten
 * word–definition pairs. openingLine, partnerReply and topicWordsIn read only that JSON. Only the
 * choice of setting is random; replies pick templates and words by the turn number modulo each
 * list's length, so the same scenario, mode, line and turn give the same reply.
 */
#include "practice/conversation_partner.h"

#include "core/utf8.h"
#include "practice/english_text.h"
#include "translate/function_words.h"

#include <algorithm>
#include <array>

namespace devserver {

namespace {

// Only the first ten words of the material go into a scenario, in the material's order.
constexpr std::size_t scenarioWords = 10;

std::string wordAt(const Json& scenario, std::size_t index)
{
    const Json& words = scenario["words"];
    // The index wraps around the word list; with no words the theme, or "it" when there is no
    // theme, takes the word's place.
    return words.empty() ? scenario.value("theme", "it") : words[index % words.size()].value("word", "");
}

std::string definitionOf(const Json& scenario, const std::string& word)
{
    // Returns the definition of the first entry whose word matches exactly, case included, or
    // empty when none does.
    for (const Json& entry : scenario["words"]) {
        if (entry.value("word", "") == word)
            return entry.value("definition", "");
    }
    return {};
}

std::string guidedQuestion(const Json& scenario, std::size_t turn)
{
    const std::string word = wordAt(scenario, turn);
    const std::string meaning = definitionOf(scenario, word);
    const std::array<std::string, 4> questions{
        "What does " + word + " mean to you?" + (meaning.empty() ? "" : " (It means " + meaning + ".)"),
        "How often do you come across " + word + " in your daily life?",
        "Can you tell me about a time when " + word + " was important to you?",
        "Do you like " + word + "? Why or why not?"};
    // The template and the word cycle independently, e.g. turn 5 with three words uses words[2]
    // with the second template.
    return questions[turn % questions.size()];
}

// The longest word of a line that is no function word: what the line is most about.
std::string mainWord(const std::string& text)
{
    std::string found;
    for (const std::string& word : englishWords(text)) {
        const std::string lower = toLowerAscii(word);
        // Strict greater-than keeps the first of equally long words. The result is lower-case, and
        // empty when every word is a function word.
        if (!englishFunctionWord(lower) && lower.size() > found.size())
            found = lower;
    }
    return found;
}

} // namespace

Json speakingScenario(const TopicMaterial& material, std::mt19937& random)
{
    Json words = Json::array();
    for (std::size_t i = 0; i < std::min(scenarioWords, material.words.size()); ++i)
        words.push_back({{"word", material.words[i].word}, {"definition", material.words[i].definition}});
    const std::string& theme = material.theme;
    const std::array<std::pair<std::string, std::string>, 3> settings{{
        {"Chatting about " + theme + " with a new friend",
         "You meet a friendly student at a café who wants to hear about " + theme + " in your life. Answer, and ask back."},
        {"A short interview about " + theme,
         "A reporter is asking people in the street about " + theme + ". Give full answers with examples."},
        {"Planning something together: " + theme,
         "You and a classmate are making plans that have to do with " + theme + ". Share ideas and agree on them."},
    }};
    // The setting is drawn with the caller's engine, so a seeded engine repeats its choice.
    const auto& [title, description] = settings[random() % settings.size()];
    return Json{{"title", title}, {"description", description}, {"theme", theme}, {"words", std::move(words)}};
}

std::string openingLine(const Json& scenario)
{
    const std::string theme = scenario.value("theme", "");
    return "Hi! Today let's talk about " + theme + ". What do you like most about " + theme + "?";
}

std::vector<std::string> topicWordsIn(const Json& scenario, const std::string& text)
{
    std::vector<std::string> used;
    // Padding with spaces lets " word " match whole words even at the line's ends. normalisedWords
    // lower-cases the line, so a candidate containing upper-case letters never matches.
    const std::string line = " " + normalisedWords(text) + " ";
    std::vector<std::string> candidates{scenario.value("theme", "")};
    for (const Json& entry : scenario["words"])
        candidates.push_back(entry.value("word", ""));
    for (const std::string& word : candidates) {
        const bool found = !word.empty()
            && (line.find(" " + word + " ") != std::string::npos || line.find(" " + word + "s ") != std::string::npos);
        // The theme is checked first and duplicates are skipped, so used.front() is the theme
        // whenever the line mentions it.
        if (found && std::find(used.begin(), used.end(), word) == used.end())
            used.push_back(word);
    }
    return used;
}

std::string partnerReply(const Json& scenario, const std::string& mode, const std::string& userText,
                         std::size_t userTurns, std::size_t targetTurns)
{
    const std::vector<std::string> used = topicWordsIn(scenario, userText);
    const std::array<const char*, 4> acknowledgements{"I see.", "That's interesting.", "Thanks for telling me.", "Good point."};
    std::string reply = acknowledgements[userTurns % acknowledgements.size()];
    if (!used.empty())
        reply += " Nice use of the word \"" + used.front() + "\".";
    if (mode == "guided") {
        // userTurns counts from 1, so with a target of 4 the closing invitation answers the fourth
        // learner line; earlier lines get the next guided question.
        if (userTurns >= targetTurns)
            return reply + " That was a great conversation about " + scenario.value("theme", "it")
                + ". Press finish whenever you are ready to see your score.";
        return reply + " " + guidedQuestion(scenario, userTurns);
    }
    const std::string line = trimmed(userText);
    // In free mode a line ending in "?" is taken as a question to the partner. It gets a stock
    // answer and a guided question, without the acknowledgement.
    const bool asked = !line.empty() && line.back() == '?';
    if (asked)
        return "Good question! For me, " + scenario.value("theme", "it") + " is part of everyday life. "
            + guidedQuestion(scenario, userTurns);
    // Otherwise a used topic word is explained from its stored definition. With none, the
    // learner's own main word is taken up, and with no content word at all a generic prompt about
    // the theme follows.
    if (!used.empty()) {
        const std::string meaning = definitionOf(scenario, used.front());
        return reply + (meaning.empty() ? "" : " " + asSentence(used.front() + " means " + meaning))
            + " What else can you tell me about it?";
    }
    const std::string word = mainWord(userText);
    if (!word.empty())
        return reply + " Tell me more about " + word + ". How does it connect to " + scenario.value("theme", "it") + "?";
    return reply + " What else would you like to say about " + scenario.value("theme", "it") + "?";
}

} // namespace devserver
