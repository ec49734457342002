/*
 * Turns a written passage into quiz questions about the words it presents. QuizBuilder shuffles
 * the presented words once, and each add method takes the first unused word that suits it, so no
 * word is asked about twice. makeQuiz calls the add methods in a fixed order for a listening or
 * reading quiz. Answers and explanations quote the passage's own definition and example sentences.
 */
#include "practice/quiz_maker.h"

#include "core/utf8.h"
#include "practice/english_text.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr std::size_t choices = 4;
constexpr std::size_t longestDictationWords = 14;

// Without its quotes: "\"I like tea.\"" -> "I like tea."
std::string unquoted(const std::string& text)
{
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

class QuizBuilder {
public:
    QuizBuilder(const Passage& passage, std::mt19937& random)
        : _passage(passage)
        , _random(random)
    {
        for (const PresentedWord& word : passage.presented)
            _unused.push_back(&word);
        std::shuffle(_unused.begin(), _unused.end(), _random);
    }

    std::vector<QuizItem> take() { return std::move(_items); }

    bool addChoice()
    {
        const PresentedWord* word = next([](const PresentedWord&) { return true; });
        if (!word || _passage.presented.size() < 2)
            return false;
        std::vector<std::string> words{word->sense->word};
        // Wrong choices come from other presented words with a different definition, at most
        // three; with two presented words the question has only two options.
        for (const PresentedWord* other : shuffledOthers(word)) {
            if (words.size() < choices)
                words.push_back(other->sense->word);
        }
        std::shuffle(words.begin(), words.end(), _random);
        QuizItem item{"multiple_choice", "Which word means \"" + word->sense->definition + "\"?", {}, {}, word->definitionSentence};
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Letters follow the shuffled order: four words give options "A. …" to "D. …", and
            // correctAnswer is the letter where the asked word landed.
            const std::string letter(1, static_cast<char>('A' + i));
            item.options.push_back(letter + ". " + words[i]);
            if (words[i] == word->sense->word)
                item.correctAnswer = letter;
        }
        _items.push_back(std::move(item));
        return true;
    }

    bool addTrueFalse(bool truth)
    {
        const PresentedWord* word = next([](const PresentedWord&) { return true; });
        if (!word)
            return false;
        const PresentedWord* meaning = word;
        // A false statement pairs the word with another word's definition; when no other
        // definition differs, no question is added.
        if (!truth) {
            const auto others = shuffledOthers(word);
            if (others.empty())
                return false;
            meaning = others.front();
        }
        _items.push_back({"true_false",
                          "In the passage, \"" + word->sense->word + "\" means " + meaning->sense->definition + ".",
                          {"True", "False"},
                          truth ? "True" : "False",
                          word->definitionSentence});
        return true;
    }

    bool addDictation()
    {
        const PresentedWord* word = next([](const PresentedWord& w) {
            // Only examples of up to 14 words are dictated.
            return w.example && englishWordCount(*w.example) <= longestDictationWords;
        });
        if (!word)
            return false;
        const std::string sentence = unquoted(*word->example);
        _items.push_back({"dictation", "Write down the example sentence the passage gives for \"" + word->sense->word + "\".",
                          {}, sentence, "The passage quotes: " + sentence});
        return true;
    }

    bool addFillBlank()
    {
        const PresentedWord* word = next([](const PresentedWord& w) { return w.example && blankPosition(w) != std::string::npos; });
        if (!word)
            return false;
        std::string sentence = unquoted(*word->example);
        sentence.replace(blankPosition(*word) - 1, word->sense->word.size(), "_____");
        _items.push_back({"fill_blank", "Fill in the missing word: " + sentence, {}, word->sense->word,
                          "The passage quotes: " + unquoted(*word->example)});
        return true;
    }

private:
    // Where the word itself stands in its quoted example (after the opening quote), as a whole word.
    static std::size_t blankPosition(const PresentedWord& word)
    {
        const std::string lower = toLowerAscii(*word.example);
        const std::string& target = word.sense->word;
        for (std::size_t at = lower.find(target); at != std::string::npos; at = lower.find(target, at + 1)) {
            const auto letter = [&](std::size_t i) { return i < lower.size() && lower[i] >= 'a' && lower[i] <= 'z'; };
            // A match counts only with no ASCII letter on either side, so "tea" is not found in
            // "steam". Matching runs on the lowercased example, so "Tea" at the start of the
            // sentence still matches.
            if (!letter(at - 1) && !letter(at + target.size()))
                return at;
        }
        return std::string::npos;
    }

    template <class Fits> const PresentedWord* next(Fits fits)
    {
        const auto found = std::find_if(_unused.begin(), _unused.end(), [&](const PresentedWord* w) { return fits(*w); });
        if (found == _unused.end())
            return nullptr;
        const PresentedWord* word = *found;
        // Removing the word from the unused list keeps each word to one question.
        _unused.erase(found);
        return word;
    }

    std::vector<const PresentedWord*> shuffledOthers(const PresentedWord* word)
    {
        std::vector<const PresentedWord*> others;
        for (const PresentedWord& other : _passage.presented) {
            // Comparing definitions as well as addresses keeps a word with the same meaning from
            // being used as a wrong answer.
            if (&other != word && other.sense->definition != word->sense->definition)
                others.push_back(&other);
        }
        std::shuffle(others.begin(), others.end(), _random);
        return others;
    }

    const Passage& _passage;
    std::mt19937& _random;
    std::vector<const PresentedWord*> _unused;
    std::vector<QuizItem> _items;
};

} // namespace

std::vector<QuizItem> makeQuiz(const Passage& passage, QuizKind kind, std::mt19937& random)
{
    QuizBuilder builder(passage, random);
    const bool listening = kind == QuizKind::listening;
    // A listening quiz gets two choice questions and a dictation; a reading quiz gets three and a
    // fill-in-the-blank. Both get two true/false questions, each true or false by a coin toss.
    for (int i = 0; i < (listening ? 2 : 3); ++i)
        builder.addChoice();
    builder.addTrueFalse(random() % 2 == 0);
    builder.addTrueFalse(random() % 2 == 0);
    // When no word suits dictation or the blank, one more choice question takes its place while
    // unused words remain.
    if (!(listening ? builder.addDictation() : builder.addFillBlank()))
        builder.addChoice();
    return builder.take();
}

} // namespace devserver
