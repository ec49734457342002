/*
 * Marks an English essay against a task's word range and key vocabulary, producing a 0–10 score
 * and a JSON feedback block whose messages are in Chinese. The essay is split into paragraphs and
 * then sentences. reviewSentences checks each sentence's spelling and grammar, and its reviews
 * feed the counts, the respelt improved version and the error lists. The score sums five weighted
 * parts: length 2, spelling 2.5, grammar 3, key vocabulary 1.5 and paragraphing 1.
 */
#include "practice/essay_marker.h"

#include "core/utf8.h"
#include "dictionary/wordnet.h"
#include "practice/english_text.h"
#include "translate/function_words.h"
#include "translate/part_of_speech.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace devserver {

namespace {

// A content word gets a vocabulary suggestion once it has been used at least this many times.
constexpr std::size_t overusedTimes = 4;

// Tallies from one essay, read by both the score and the written feedback.
struct Counts {
    std::size_t words = 0;
    std::size_t slips = 0;
    std::size_t sentences = 0;
    std::size_t parsed = 0;
    std::size_t paragraphs = 0;
    std::vector<std::string> keyWordsUsed;
    std::vector<std::string> keyWordsUnused;
};

std::string joined(const std::vector<std::string>& items, const std::string& separator)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

// Content words used overusedTimes or more, with other words for them.
Json repeatedWords(const std::vector<std::string>& words, const std::set<std::string>& keyWords, const WordNet& wordNet)
{
    std::map<std::string, std::size_t> uses;
    for (const std::string& word : words) {
        const std::string lower = toLowerAscii(word);
        // Only words longer than three letters that are neither function words nor key vocabulary
        // are counted, after lower-casing.
        if (lower.size() > 3 && !englishFunctionWord(lower) && !keyWords.count(lower))
            ++uses[lower];
    }
    Json suggestions = Json::array();
    for (const auto& [word, count] : uses) {
        if (count < overusedTimes)
            continue;
        // Synonyms come from the word's most common WordNet senses. A repeated word with no senses
        // or no synonyms gets no suggestion.
        const LemmaSenses* senses = mostCommonSenses(wordNet, word);
        const auto others = senses ? wordNet.synonyms(word, *senses, 2) : std::vector<std::string>{};
        if (others.empty())
            continue;
        suggestions.push_back({{"original", word},
                               {"suggestion", joined(others, " / ")},
                               {"reason", "用了 " + std::to_string(count) + " 次，可以换个说法"}});
    }
    return suggestions;
}

std::string structureFeedback(const Counts& counts, std::int64_t minWords, std::int64_t maxWords)
{
    std::string text = "共 " + std::to_string(counts.paragraphs) + " 段、" + std::to_string(counts.sentences) + " 句、"
        + std::to_string(counts.words) + " 词（要求 " + std::to_string(minWords) + "–" + std::to_string(maxWords) + " 词）。";
    // Fewer than three paragraphs brings advice to write an opening, body and ending. Length is
    // judged against both bounds here, while the score checks only the lower one.
    if (counts.paragraphs < 3)
        text += "建议分成开头、主体和结尾至少三段，每段围绕一个要点。";
    else
        text += "分段清楚。";
    if (std::int64_t(counts.words) < minWords)
        text += "篇幅偏短，可以多写一些具体的经历和例子。";
    else if (std::int64_t(counts.words) > maxWords)
        text += "篇幅超出要求，可以删去重复的内容。";
    return text;
}

} // namespace

EssayMark markEssay(const std::string& essay, const Json& task, const LanguageCheckers& checkers,
                    const SpellChecker::Rank& rank, const WordNet& wordNet)
{
    // Bounds of 300 and 500 words apply when the task gives none.
    const std::int64_t minWords = task.value("min_words", 300);
    const std::int64_t maxWords = task.value("max_words", 500);
    const std::vector<std::string> paragraphs = splitParagraphs(essay);
    std::vector<std::string> sentences;
    // Sentences are split inside each paragraph, so no sentence spans a line break.
    for (const std::string& paragraph : paragraphs) {
        for (std::string& sentence : splitSentences(paragraph))
            sentences.push_back(std::move(sentence));
    }
    const std::vector<SentenceReview> reviews = reviewSentences(sentences, checkers, rank);
    const std::vector<std::string> words = englishWords(essay);

    Counts counts;
    counts.words = words.size();
    counts.sentences = reviews.size();
    counts.paragraphs = paragraphs.size();
    std::string improved = essay;
    for (const SentenceReview& review : reviews) {
        counts.slips += review.slips.size();
        counts.parsed += review.parses ? 1 : 0;
        // Each respelt sentence replaces the first place where its text occurs in the running
        // copy; one that is not found there word for word stays as written.
        if (review.respelt != review.sentence) {
            if (const auto at = improved.find(review.sentence); at != std::string::npos)
                improved.replace(at, review.sentence.size(), review.respelt);
        }
    }
    std::set<std::string> used, keyWords;
    for (const std::string& word : words)
        used.insert(toLowerAscii(word));
    for (const Json& entry : task.value("key_vocabulary", Json::array())) {
        const std::string word = entry.value("word", "");
        keyWords.insert(word);
        (used.count(word) ? counts.keyWordsUsed : counts.keyWordsUnused).push_back(word);
    }

    // Length is 2 × words / minWords, capped at 2 and with a divisor of at least 1, e.g. 240 of
    // 300 words gives 1.6.
    const double length = 2.0 * std::min(1.0, double(counts.words) / double(std::max<std::int64_t>(minWords, 1)));
    // Spelling is 2.5 × (1 − 10 × slips / words), floored at 0, e.g. 3 slips in 300 words gives
    // 2.25, and one slip per ten words or more gives 0.
    const double spelling = 2.5 * std::max(0.0, 1.0 - 10.0 * double(counts.slips) / double(std::max<std::size_t>(counts.words, 1)));
    // Grammar is 3 times the share of sentences that parse, e.g. 18 of 20 gives 2.7.
    const double grammar = 3.0 * double(counts.parsed) / double(std::max<std::size_t>(counts.sentences, 1));
    // Five used key words earn the full 1.5, e.g. two give 0.6.
    const double vocabulary = 1.5 * std::min(1.0, double(counts.keyWordsUsed.size()) / 5.0);
    // Three or more paragraphs earn 1, two earn 0.5, and one or none earns nothing.
    const double structure = counts.paragraphs >= 3 ? 1.0 : counts.paragraphs == 2 ? 0.5 : 0.0;
    // The parts are summed and rounded to one decimal, e.g. 1.6 + 2.5 + 2.7 + 0.6 + 1.0 = 8.4.
    const double score = std::round((length + spelling + grammar + vocabulary + structure) * 10.0) / 10.0;

    Json strengths = Json::array();
    if (!counts.keyWordsUsed.empty())
        strengths.push_back("用上了主题词汇：" + joined(counts.keyWordsUsed, ", "));
    if (counts.slips == 0 && counts.words > 0)
        strengths.push_back("拼写全部正确");
    if (counts.sentences > 0 && counts.parsed == counts.sentences)
        strengths.push_back("每个句子的语法结构都完整");
    if (counts.paragraphs >= 3)
        strengths.push_back("分段清楚，共 " + std::to_string(counts.paragraphs) + " 段");
    if (std::int64_t(counts.words) >= minWords)
        strengths.push_back("字数达到要求（" + std::to_string(counts.words) + " 词）");

    // std::to_string writes six decimals, so keeping one character after the point prints the
    // already-rounded score, e.g. "8.400000" becomes "8.4".
    std::string overall = "得分 " + std::to_string(score).substr(0, std::to_string(score).find('.') + 2) + " / 10。"
        + std::to_string(counts.sentences) + " 句中有 " + std::to_string(counts.parsed) + " 句语法结构完整，"
        + std::to_string(counts.slips) + " 处拼写错误，用了 " + std::to_string(counts.keyWordsUsed.size())
        + " 个主题词。";
    if (!counts.keyWordsUnused.empty())
        overall += "还可以试着用上：" + joined(counts.keyWordsUnused, ", ") + "。";

    Json slips = Json::array(), unparsed = Json::array();
    for (const SentenceReview& review : reviews) {
        for (const SpellingSlip& slip : review.slips)
            slips.push_back({{"word", slip.word}, {"suggestions", slip.suggestions}});
        if (!review.parses)
            unparsed.push_back(review.sentence);
    }
    // The grammar errors come from correctionsOf and the vocabulary suggestions from
    // repeatedWords; the other fields come from the counts and the reviews gathered above.
    Json feedback{{"overall_comment", overall},
                  {"strengths", std::move(strengths)},
                  {"grammar_errors", correctionsOf(reviews)},
                  {"vocabulary_suggestions", repeatedWords(words, keyWords, wordNet)},
                  {"structure_feedback", structureFeedback(counts, minWords, maxWords)},
                  {"improved_version", improved},
                  {"word_count", counts.words},
                  {"sentence_count", counts.sentences},
                  {"paragraph_count", counts.paragraphs},
                  {"spelling_errors", std::move(slips)},
                  {"unparsed_sentences", std::move(unparsed)},
                  {"topic_words_used", counts.keyWordsUsed}};
    // The writing page reads "correction" where the speaking page reads "suggestion".
    for (Json& error : feedback["grammar_errors"])
        error["correction"] = error["suggestion"];
    // The score is returned beside the feedback, not as one of its fields.
    return {std::move(feedback), score};
}

} // namespace devserver
