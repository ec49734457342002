/*
 * Finds spelling slips and incomplete sentences in a learner's English and turns them into
 * corrections for the client. reviewSentences spell-checks each word, builds a respelt sentence
 * from each slip's first suggestion, and asks the grammar checker about that respelt version.
 * correctionsOf then gives one correction per slip, plus one for each sentence without a parse.
 */
#include "practice/line_review.h"

#include "practice/english_text.h"

#include <map>

namespace devserver {

namespace {

// Sentences over this many words skip the parser and are reported as too long instead.
constexpr std::size_t longestParsedSentence = 40;
constexpr std::size_t suggestionsKept = 3;

// The sentence with every whole-word `word` replaced; `replacement` is never empty.
std::string replacedWord(const std::string& sentence, const std::string& word, const std::string& replacement)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\''; };
    std::string result = sentence;
    // After a replacement the search resumes past the inserted text, so a suggestion that contains
    // the word, such as "cat" to "cats", is not matched again.
    for (std::size_t at = result.find(word); at != std::string::npos; at = result.find(word, at + 1)) {
        // A match must have no letter or apostrophe on either side: replacing "teh" in "teh tehx"
        // changes only the first, because "x" follows the second.
        const bool alone = (at == 0 || !letter(result[at - 1]))
            && (at + word.size() == result.size() || !letter(result[at + word.size()]));
        if (alone) {
            result.replace(at, word.size(), replacement);
            at += replacement.size() - 1;
        }
    }
    return result;
}

} // namespace

std::vector<SentenceReview> reviewSentences(const std::vector<std::string>& sentences, const LanguageCheckers& checkers,
                                            const SpellChecker::Rank& rank)
{
    // Suggestions are cached per misspelt word across all sentences, so a slip repeated in the
    // text is looked up once.
    std::map<std::string, std::vector<std::string>> suggested;
    std::vector<SentenceReview> reviews;
    for (const std::string& sentence : sentences) {
        SentenceReview review{sentence, sentence, {}, false, true};
        for (const std::string& word : englishWords(sentence)) {
            if (checkers.spelling.correct(word))
                continue;
            auto found = suggested.find(word);
            if (found == suggested.end())
                found = suggested.emplace(word, checkers.spelling.suggestions(word, rank, suggestionsKept)).first;
            review.slips.push_back({word, found->second});
            if (!found->second.empty())
                review.respelt = replacedWord(review.respelt, word, found->second.front());
        }
        review.tooLong = englishWordCount(sentence) > longestParsedSentence;
        // Grammar is judged on the respelt sentence so that spelling slips do not also count as
        // grammar faults; a slip without suggestions stays as written.
        review.parses = !review.tooLong && checkers.grammar.parses(review.respelt);
        reviews.push_back(std::move(review));
    }
    return reviews;
}

Json correctionsOf(const std::vector<SentenceReview>& reviews)
{
    Json corrections = Json::array();
    for (const SentenceReview& review : reviews) {
        for (const SpellingSlip& slip : review.slips) {
            std::string explanation = "拼写错误";
            // Suggestions after the first are appended to the note as alternatives, separated by a
            // Chinese enumeration comma.
            if (slip.suggestions.size() > 1) {
                explanation += "，也可能是 ";
                for (std::size_t i = 1; i < slip.suggestions.size(); ++i)
                    explanation += (i > 1 ? "、" : "") + slip.suggestions[i];
            }
            corrections.push_back({{"original", slip.word},
                                   {"suggestion", slip.suggestions.empty() ? std::string() : slip.suggestions.front()},
                                   {"explanation", explanation}});
        }
        if (!review.parses) {
            // The suggestion is the respelt sentence only when spelling changed it, otherwise
            // empty.
            corrections.push_back({{"original", review.sentence},
                                   {"suggestion", review.respelt != review.sentence ? review.respelt : std::string()},
                                   {"explanation", review.tooLong ? "句子太长，难以判断语法，建议拆成两三句"
                                                                  : "这个句子的语法结构不完整，请检查主谓搭配、时态和词序"}});
        }
    }
    return corrections;
}

} // namespace devserver
