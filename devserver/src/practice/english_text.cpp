/*
 * Splits learner English with simple ASCII rules into words, a lower-cased word string for
 * comparing answers, sentences and paragraphs, and applies sentence-style capitalisation. Any byte
 * that is not an ASCII letter, including every byte of non-Latin text, ends a word.
 */
#include "practice/english_text.h"

#include "core/utf8.h"

namespace devserver {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool endsSentence(char c)
{
    return c == '.' || c == '!' || c == '?';
}

} // namespace

std::vector<std::string> englishWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        // The loop runs one step past the end with a virtual space, which flushes the last word
        // without a separate step.
        const char c = at < text.size() ? text[at] : ' ';
        // An apostrophe or hyphen joins only when a word has started and an ASCII letter follows,
        // e.g. "don't" stays whole, while "rock-" keeps only "rock" and "'tis" keeps only "tis".
        const bool joins = (c == '\'' || c == '-') && !word.empty() && at + 1 < text.size()
            && isAsciiLetter(text[at + 1]);
        if (isAsciiLetter(c) || joins) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    return words;
}

std::size_t englishWordCount(std::string_view text)
{
    return englishWords(text).size();
}

std::string normalisedWords(std::string_view text)
{
    std::string joined;
    for (const std::string& word : englishWords(text))
        joined += (joined.empty() ? "" : " ") + toLowerAscii(word);
    return joined;
}

std::vector<std::string> splitSentences(std::string_view text)
{
    std::vector<std::string> sentences;
    std::size_t start = 0;
    const auto cut = [&](std::size_t end) {
        std::string sentence = trimmed(text.substr(start, end - start));
        if (!sentence.empty())
            sentences.push_back(std::move(sentence));
        start = end;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            cut(at);
        } else if (endsSentence(text[at])) {
            std::size_t end = at + 1;
            // Runs of stops and closing quotes stay with the sentence, e.g. in `Really?!" He` the
            // cut falls after the quote.
            while (end < text.size() && (endsSentence(text[end]) || text[end] == '"' || text[end] == '\''))
                ++end;
            // A stop followed by anything but whitespace or the end of the text does not cut, so
            // "3.5" stays inside its sentence.
            if (end == text.size() || text[end] == ' ' || text[end] == '\n' || text[end] == '\t') {
                cut(end);
                at = end - 1;
            }
        }
    }
    // Whatever follows the last cut becomes the final sentence unless it is blank.
    cut(text.size());
    return sentences;
}

std::vector<std::string> splitParagraphs(std::string_view text)
{
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    // Using <= lets an empty text, or one ending in a line break, run one last empty slice that is
    // then dropped. The npos from find is clamped to the size.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = trimmed(text.substr(start, end - start));
        if (!line.empty())
            paragraphs.push_back(std::move(line));
        start = end + 1;
    }
    return paragraphs;
}

std::string asSentence(std::string_view text)
{
    std::string sentence = trimmed(text);
    if (sentence.empty())
        return sentence;
    if (sentence[0] >= 'a' && sentence[0] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    // A closing quote also counts as an ending, so text ending in a quote gets no added full stop.
    if (!endsSentence(sentence.back()) && sentence.back() != '"')
        sentence += '.';
    return sentence;
}

} // namespace devserver
