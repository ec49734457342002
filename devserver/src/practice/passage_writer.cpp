/*
 * Builds a reading passage about a topic from its words' definitions and example sentences.
 * writePassage orders the words, keeping the first three and shuffling the rest, and writes an
 * opening paragraph. It then adds per-word blocks through Writer until the word target is nearly
 * reached, and ends with a closing that names up to four presented words. Writer counts words as
 * sentences arrive and joins paragraphs with blank lines. The Passage records each presented word
 * with the exact sentences used, which the quiz maker later quotes.
 */
#include "practice/passage_writer.h"

#include "practice/english_text.h"

#include <algorithm>
#include <array>

namespace devserver {

namespace {

constexpr std::size_t wordsPerParagraph = 3;
constexpr std::size_t titleWords = 3;

std::string capitalised(std::string text)
{
    // Only an ASCII lowercase first letter is raised; other text is returned unchanged.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string listed(const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
    return text;
}

// The sentence that says what the word means, in one of a few wordings for its class.
std::string definitionSentence(const WordSense& sense, std::size_t variant)
{
    const std::string& w = sense.word;
    const std::string& d = sense.definition;
    switch (sense.wordClass) {
    case WordClass::noun: {
        const std::array<std::string, 3> forms{"The word " + w + " means " + d + ".",
                                               "When people say " + w + ", they mean " + d + ".",
                                               capitalised(w) + " is " + d + "."};
        // variant is the word's index in the shuffled order, so nouns in a row cycle through the
        // three wordings.
        return forms[variant % forms.size()];
    }
    case WordClass::verb: {
        const std::array<std::string, 2> forms{"To " + w + " means to " + d + ".",
                                               "When you " + w + ", you " + d + "."};
        return forms[variant % forms.size()];
    }
    case WordClass::adjective:
        return "The word " + w + " describes something " + d + ".";
    case WordClass::adverb:
        return "The word " + w + " means " + d + ".";
    }
    return {};
}

std::string exampleLead(std::size_t variant)
{
    const std::array<const char*, 3> leads{"For example: ", "You might hear: ", "Here is how it is used: "};
    return leads[variant % leads.size()];
}

std::string quoted(const std::string& example)
{
    return "\"" + asSentence(example) + "\"";
}

class Writer {
public:
    std::size_t words() const { return _words; }

    void add(const std::string& sentence)
    {
        _paragraph += (_paragraph.empty() ? "" : " ") + sentence;
        _words += englishWordCount(sentence);
    }

    void endParagraph()
    {
        if (_paragraph.empty())
            return;
        _content += (_content.empty() ? "" : "\n\n") + _paragraph;
        _paragraph.clear();
    }

    std::string content()
    {
        // Closes the pending paragraph first, so sentences added since the last endParagraph are
        // not lost.
        endParagraph();
        return _content;
    }

private:
    std::size_t _words = 0;
    std::string _paragraph;
    std::string _content;
};

} // namespace

std::optional<Passage> writePassage(const TopicMaterial& material, std::size_t targetWords, std::mt19937& random)
{
    if (material.words.empty())
        return std::nullopt;
    std::vector<const WordSense*> order;
    for (const WordSense& sense : material.words)
        order.push_back(&sense);
    // The first words of a list are the closest to the theme: keep them first, vary the rest.
    const std::size_t fixed = std::min<std::size_t>(order.size(), 3);
    std::shuffle(order.begin() + std::ptrdiff_t(fixed), order.end(), random);

    const std::string theme = material.theme;
    std::vector<std::string> opening;
    for (std::size_t i = 0; i < std::min(order.size(), titleWords); ++i)
        opening.push_back(order[i]->word);

    Passage passage;
    passage.title = capitalised(theme) + ": " + listed(opening);
    Writer writer;
    writer.add("This passage is about " + theme + ".");
    writer.add("It explains some words that people use when they talk about " + theme
               + ", such as " + listed(opening) + ".");
    writer.add("Notice what each word means and how it is used.");
    writer.endParagraph();

    // Each word gets a block: its definition and first example; a word's further examples fill
    // the passage out when the list is short. A block goes in only while it fits the length.
    const std::string closingLead = "Now you know more about " + theme + ".";
    // The 16 reserves room for the final sentence naming up to four words, which cannot be counted
    // yet.
    const std::size_t closing = englishWordCount(closingLead) + 16; // and the sentence naming four words
    // The target plus 5%: for 200 target words, a block goes in only if the total with the closing
    // stays within 210.
    const std::size_t longest = targetWords + targetWords / 20;
    const auto fits = [&](std::size_t blockWords) { return writer.words() + blockWords + closing <= longest; };
    // Up to three rounds. Round 0 adds each word's definition and first example; rounds 1 and 2
    // add the example at index round. Each loop stops once the text plus the closing reaches the
    // target.
    for (std::size_t round = 0; round < 3 && writer.words() + closing < targetWords; ++round) {
        std::size_t inParagraph = 0;
        for (std::size_t i = 0; i < order.size() && writer.words() + closing < targetWords; ++i) {
            const WordSense& sense = *order[i];
            std::vector<std::string> block;
            PresentedWord presented{&sense, definitionSentence(sense, i), std::nullopt};
            if (round == 0) {
                block.push_back(presented.definitionSentence);
                if (!sense.examples.empty()) {
                    presented.example = quoted(sense.examples.front());
                    block.push_back(exampleLead(i) + *presented.example);
                }
            } else if (round < sense.examples.size()) {
                block.push_back("Here is another sentence with " + sense.word + ": " + quoted(sense.examples[round]));
            }
            std::size_t blockWords = 0;
            for (const std::string& sentence : block)
                blockWords += englishWordCount(sentence);
            // A block that would overshoot is skipped without ending the loop, so a shorter block
            // later on can still fill the gap.
            if (block.empty() || !fits(blockWords))
                continue;
            for (const std::string& sentence : block)
                writer.add(sentence);
            // Only round 0 records a presented word, so each word appears at most once, with its
            // definition and first example.
            if (round == 0)
                passage.presented.push_back(std::move(presented));
            // Every third block added closes a paragraph; the end of the round closes any
            // remainder.
            if (++inParagraph % wordsPerParagraph == 0)
                writer.endParagraph();
        }
        writer.endParagraph();
    }

    std::vector<std::string> covered;
    for (const PresentedWord& presented : passage.presented)
        covered.push_back(presented.sense->word);
    // At most four of the presented words are named in the closing, in passage order.
    if (covered.size() > 4)
        covered.resize(4);
    writer.add(closingLead);
    writer.add("Try to use words like " + listed(covered) + " the next time you talk about it.");
    passage.content = writer.content();
    // Counted again over the finished text, opening and closing included.
    passage.wordCount = englishWordCount(passage.content);
    return passage;
}

} // namespace devserver
