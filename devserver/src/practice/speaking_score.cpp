/*
 * Turns a speaking session's stored turns into a score from 0 to 10 with Chinese feedback.
 * Sentences and topic words are gathered from user turns only. The sentences are reviewed for a
 * complete parse. Three capped parts are summed, and the strengths, suggestions and counts the
 * client shows are built from the same numbers.
 */
#include "practice/speaking_score.h"

#include "practice/conversation_partner.h"
#include "practice/english_text.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace devserver {

namespace {

// Three distinct topic words give full word points. Two words, for example, give 3 × 2 / 3 = 2.0.
constexpr double wordsForFullMarks = 3;

std::string oneDecimal(double value)
{
    // std::to_string prints six decimals, so the text is cut one digit after the point. For
    // example, 7.25 rounds to 7.3, prints "7.300000" and becomes "7.3".
    const std::string text = std::to_string(std::round(value * 10.0) / 10.0);
    return text.substr(0, text.find('.') + 2);
}

std::string firstWord(const Json& scenario)
{
    const auto words = scenario.find("words");
    // Without a non-empty "words" array the scenario's "theme" is suggested instead, or "" if that
    // is missing too.
    return words != scenario.end() && words->is_array() && !words->empty() ? (*words)[0].value("word", "")
                                                                            : scenario.value("theme", "");
}

} // namespace

SpeakingResult scoreSession(const OwnedSession& session, const LanguageCheckers& checkers, const SpellChecker::Rank& rank)
{
    std::vector<std::string> sentences;
    // A set, so a word repeated across turns counts once and the list comes out sorted.
    std::set<std::string> used;
    for (const SpeakingTurnRow& turn : session.turns) {
        if (turn.role != "user")
            continue;
        for (std::string& sentence : splitSentences(turn.text))
            sentences.push_back(std::move(sentence));
        for (const std::string& word : topicWordsIn(session.scenario, turn.text))
            used.insert(word);
    }
    std::size_t parsed = 0;
    for (const SentenceReview& review : reviewSentences(sentences, checkers, rank))
        parsed += review.parses ? 1 : 0;
    const std::size_t turns = session.userTurns();
    // Clamped to at least 1 so a zero target cannot divide by zero.
    const double target = double(std::max<std::int64_t>(session.targetTurns, 1));
    // Three turns against a target of 6 give 4 × 0.5 = 2.0. Eight turns against 6 are capped at 4.
    const double turnPoints = 4.0 * std::min(1.0, double(turns) / target);
    // A session with no sentences scores no grammar points.
    const double grammarPoints = sentences.empty() ? 0.0 : 3.0 * double(parsed) / double(sentences.size());
    const double wordPoints = 3.0 * std::min(1.0, double(used.size()) / wordsForFullMarks);
    // Worked total: 2.0 for turns, plus 3 × 4 / 5 = 2.4 for four parsed sentences of five, plus
    // 2.0 for two words, gives 6.4.
    const double score = std::round((turnPoints + grammarPoints + wordPoints) * 10.0) / 10.0;

    Json strengths = Json::array(), suggestions = Json::array();
    const std::vector<std::string> words(used.begin(), used.end());
    std::string wordList;
    for (const std::string& word : words)
        wordList += (wordList.empty() ? "" : ", ") + word;
    // Reaching or passing the target is a strength; falling short becomes a suggestion quoting
    // both counts.
    if (turns >= std::size_t(target))
        strengths.push_back("完成了全部 " + std::to_string(turns) + " 轮对话");
    else
        suggestions.push_back("多说几轮：这次说了 " + std::to_string(turns) + " 轮，目标是 " + std::to_string(session.targetTurns) + " 轮");
    if (!words.empty())
        strengths.push_back("用上了主题词汇：" + wordList);
    // Fewer than three topic words earns a suggestion naming one of the scenario's words.
    if (words.size() < std::size_t(wordsForFullMarks))
        suggestions.push_back("试着多用几个主题词，比如 " + firstWord(session.scenario));
    if (!sentences.empty() && parsed == sentences.size())
        strengths.push_back("每句话的语法结构都完整");
    else if (!sentences.empty())
        suggestions.push_back(std::to_string(sentences.size() - parsed) + " 句话的语法结构不完整，注意主谓搭配和时态");

    // The comment repeats the same counts that the fields below carry separately.
    Json feedback{{"overall_comment", "得分 " + oneDecimal(score) + " / 10。说了 " + std::to_string(turns) + " 轮、"
                                          + std::to_string(sentences.size()) + " 句，其中 " + std::to_string(parsed)
                                          + " 句语法结构完整，用了 " + std::to_string(words.size()) + " 个主题词。"},
                  {"strengths", std::move(strengths)},
                  {"suggestions", std::move(suggestions)},
                  {"turns_taken", turns},
                  {"sentences_total", sentences.size()},
                  {"sentences_parsed", parsed},
                  {"topic_words_used", words}};
    return {std::move(feedback), score};
}

} // namespace devserver
