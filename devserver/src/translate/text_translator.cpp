/*
 * Splits mixed text into Chinese runs and English clauses, then sends each run through its
 * analyser to build a list of word cards. RunSplitter is a single-use state machine over UTF-8
 * code points. translate builds fresh analysers over the shared dictionaries on each call and
 * applies the simple filter. Repeats are dropped by lowercase original, so the first occurrence
 * wins.
 */
#include "translate/text_translator.h"

#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "translate/chinese_analyzer.h"
#include "translate/english_analyzer.h"
#include "translate/function_words.h"

#include <unordered_set>

namespace devserver {

namespace {

enum class RunKind { chinese, english };

// Only one of text and words is filled, depending on kind.
struct TextRun {
    RunKind kind;
    std::string text;                // a run of Chinese characters
    std::vector<std::string> words;  // the words of an English clause
};

// Apostrophes, the right single quotation mark and hyphens continue a word ("don't",
// "well-known"), but only once the word has started.
bool isWordJoiner(char32_t c)
{
    return c == '\'' || c == 0x2019 || c == '-';
}

// Chinese runs, and English clauses (words up to the next punctuation or Chinese character).
class RunSplitter {
public:
    // Call it once per splitter, because it moves the run list out. Han characters close any
    // English clause and extend the open Chinese run. Letters extend the current word, and spaces
    // or tabs end a word but not the clause or the Chinese run. Anything else ends both. For
    // example, "hi, 你好 ok" gives English ["hi"], Chinese "你好", then English ["ok"].
    std::vector<TextRun> split(std::string_view text)
    {
        for (const Utf8Char& c : decodeUtf8(text)) {
            const std::string_view bytes = text.substr(c.offset, c.length);
            if (isHan(c.codePoint)) {
                endClause();
                if (!_chineseOpen)
                    _runs.push_back({RunKind::chinese, {}, {}});
                _chineseOpen = true;
                _runs.back().text += bytes;
            } else if (isLatinLetter(c.codePoint) || (!_word.empty() && isWordJoiner(c.codePoint))) {
                _chineseOpen = false;
                // A typographic apostrophe is stored as ASCII, so "don’t" and "don't" give the
                // same word.
                _word += c.codePoint == 0x2019 ? std::string("'") : std::string(bytes);
            } else if (c.codePoint == ' ' || c.codePoint == '\t') {
                endWord();
            } else {
                endClause();
                _chineseOpen = false;
            }
        }
        // Flushes the last word at the end of the text.
        endWord();
        return std::move(_runs);
    }

private:
    void endWord()
    {
        // Trailing joiners are stripped, so "rock-" becomes "rock" and "students'" becomes
        // "students".
        while (!_word.empty() && (_word.back() == '\'' || _word.back() == '-'))
            _word.pop_back();
        if (_word.empty())
            return;
        // Opens a new English run only when the previous clause was closed, so words separated by
        // spaces stay in one clause.
        if (!_englishOpen)
            _runs.push_back({RunKind::english, {}, {}});
        _englishOpen = true;
        _runs.back().words.push_back(std::move(_word));
        _word.clear();
    }

    void endClause()
    {
        endWord();
        _englishOpen = false;
    }

    std::vector<TextRun> _runs;
    std::string _word;
    bool _chineseOpen = false;
    bool _englishOpen = false;
};

} // namespace

TextTranslator::TextTranslator(const Dictionaries& dictionaries)
    : _dictionaries(dictionaries)
{
}

std::vector<WordEntry> TextTranslator::translate(std::string_view text, DetailLevel detail,
                                                 FilterLevel filter) const
{
    const ChineseAnalyzer chinese(_dictionaries.cedict, _dictionaries.wordNet);
    const EnglishAnalyzer english(_dictionaries.cedict, _dictionaries.wordNet, *_dictionaries.ipa);
    const bool withPhonetic = detail != DetailLevel::low;
    const bool simple = filter == FilterLevel::simple;

    std::vector<WordEntry> entries;
    std::unordered_set<std::string> seen;
    // Deduplication compares lowercase originals, so "The" and "the" give one card, the first one.
    const auto add = [&](WordEntry entry) {
        if (seen.insert(toLowerAscii(entry.original)).second)
            entries.push_back(std::move(entry));
    };
    const auto runs = RunSplitter().split(text);
    for (const TextRun& run : runs) {
        if (run.kind == RunKind::chinese) {
            const auto words = chinese.segment(run.text, _dictionaries.cedict.longestHeadword());
            for (const std::string& word : words) {
                if (!(simple && isChineseParticle(word)))
                    add(chinese.describe(word));
            }
            // Only a text consisting of a single Chinese word of at least three characters is
            // broken down, by segmenting it again with words one character shorter. A
            // two-character word gets no breakdown. The parts skip the particle filter but are
            // still deduplicated.
            const bool wholeTextOneWord = runs.size() == 1 && words.size() == 1;
            const std::size_t length = decodeUtf8(run.text).size();
            if (wholeTextOneWord && length >= 3) {
                for (const std::string& part : chinese.segment(run.text, length - 1))
                    add(chinese.describe(part));
            }
            continue;
        }
        for (const EnglishUnit& unit : english.units(run.words)) {
            const auto function = englishFunctionWord(toLowerAscii(unit.surface));
            // The simple filter checks the whole surface text, so a multi-word phrase never
            // matches a function word and is never filtered.
            if (!(simple && function && function->stopWord))
                add(english.describe(unit, withPhonetic));
        }
    }
    return entries;
}

} // namespace devserver
