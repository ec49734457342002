/*
 * Reads a WordNet database directory into memory. For each of the four word classes, the index
 * file becomes a map from lemma to synset offsets and the exception file maps irregular forms to
 * lemmas. The whole data file is kept as one string, whose byte offsets are the synset offsets.
 * Lookups go from a word form through baseForms() and senses() to offsets, and every synset query
 * then parses the data line at that offset. Sense counts from cntlist.rev are added to lemma
 * frequencies only after all classes are loaded.
 */
#include "dictionary/wordnet.h"

#include "core/file_text.h"
#include "core/utf8.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace devserver {

namespace {

// Order must match the WordClass values, since index i both names the files and selects the
// per-class arrays.
constexpr std::array<const char*, 4> classFileNames{"noun", "verb", "adj", "adv"};

// WordNet's detachment rules: suffix and what replaces it.
const std::vector<std::pair<std::string, std::string>>& suffixRules(WordClass wordClass)
{
    // Every rule whose suffix fits is tried, and baseForms keeps only results found in the index:
    // "boxes" gives "boxe" by "s", which is discarded, and "box" by "xes".
    static const std::vector<std::pair<std::string, std::string>> noun{
        {"s", ""},    {"ses", "s"}, {"xes", "x"}, {"zes", "z"},
        {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
    static const std::vector<std::pair<std::string, std::string>> verb{
        {"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}};
    static const std::vector<std::pair<std::string, std::string>> adjective{
        {"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
    // Adverbs have no rules, so only the form itself and its exceptions are tried.
    static const std::vector<std::pair<std::string, std::string>> none;
    switch (wordClass) {
    case WordClass::noun:
        return noun;
    case WordClass::verb:
        return verb;
    case WordClass::adjective:
        return adjective;
    case WordClass::adverb:
        return none;
    }
    return none;
}

std::size_t classIndex(WordClass wordClass)
{
    return static_cast<std::size_t>(wordClass);
}

std::string readWordNetFile(const std::filesystem::path& file)
{
    return readFileText(file, "install the Debian package wordnet-base");
}

std::string withSpaces(std::string lemma)
{
    std::replace(lemma.begin(), lemma.end(), '_', ' ');
    return lemma;
}

} // namespace

WordNet WordNet::load(const std::filesystem::path& dir)
{
    WordNet wordNet;
    for (std::size_t i = 0; i < classCount; ++i) {
        const auto wordClass = static_cast<WordClass>(i);
        std::istringstream index(readWordNetFile(dir / (std::string("index.") + classFileNames[i])));
        for (std::string line; std::getline(index, line);) {
            // WordNet's header lines start with a space.
            if (line.empty() || line[0] == ' ')
                continue;
            std::istringstream fields(line);
            std::string lemma, pos;
            std::size_t synsetCount = 0, pointerCount = 0;
            // An index line reads lemma, pos, synset count, pointer count, that many pointer
            // symbols, sense count, tagged sense count, then the synset offsets; the symbols are
            // skipped by their count so that the numbers left are the offsets.
            fields >> lemma >> pos >> synsetCount >> pointerCount;
            for (std::string skipped; pointerCount > 0 && fields >> skipped; --pointerCount) {
            }
            std::uint32_t senseCount = 0, tagged = 0;
            fields >> senseCount >> tagged;
            LemmaSenses senses{wordClass, 0, {}};
            // Offsets are decimal byte positions of synset lines in the matching data file.
            for (std::uint32_t offset = 0; fields >> offset;)
                senses.synsetOffsets.push_back(offset);
            // Underscores join the words of a collocation, so "ice_cream" counts as two words.
            wordNet._longestLemmaWords = std::max<std::size_t>(
                wordNet._longestLemmaWords, 1 + std::count(lemma.begin(), lemma.end(), '_'));
            wordNet._index[i].emplace(std::move(lemma), std::move(senses));
        }
        std::istringstream exceptions(readWordNetFile(dir / (std::string(classFileNames[i]) + ".exc")));
        for (std::string line; std::getline(exceptions, line);) {
            std::istringstream fields(line);
            std::string form;
            fields >> form;
            // An exception line lists an inflected form followed by one or more lemmas, such as
            // "geese goose".
            for (std::string lemma; fields >> lemma;)
                wordNet._exceptions[i][form].push_back(lemma);
        }
        // Kept whole so that synsetLine can slice any line straight out of it by offset.
        wordNet._data[i] = readWordNetFile(dir / (std::string("data.") + classFileNames[i]));
    }
    // Must run after every class's index is filled, because it only adds counts to lemmas already
    // there.
    wordNet.readFrequencies(dir / "cntlist.rev");
    return wordNet;
}

// Lines read "lemma%<class digit>:...  <sense number> <count>"; class 5 is an adjective too.
void WordNet::readFrequencies(const std::filesystem::path& counts)
{
    std::istringstream lines(readWordNetFile(counts));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string senseKey;
        std::uint32_t senseNumber = 0, count = 0;
        if (!(fields >> senseKey >> senseNumber >> count))
            continue;
        const std::size_t percent = senseKey.find('%');
        if (percent == std::string::npos || percent + 1 >= senseKey.size())
            continue;
        const char digit = senseKey[percent + 1];
        // Digits 1 to 4 map to classes by subtracting '1', which relies on the enum order; a digit
        // below '1' wraps to a huge size_t and is rejected just below.
        const std::size_t wordClass = digit == '5' ? classIndex(WordClass::adjective)
                                                  : static_cast<std::size_t>(digit - '1');
        if (wordClass >= classCount)
            continue;
        // The text before "%" is the lemma: "dog%1:05:00::" adds to "dog" in the noun index.
        const auto found = _index[wordClass].find(senseKey.substr(0, percent));
        if (found != _index[wordClass].end())
            found->second.frequency += count;
    }
}

std::vector<std::string> WordNet::baseForms(const std::string& form, WordClass wordClass) const
{
    const auto& index = _index[classIndex(wordClass)];
    std::vector<std::string> forms;
    const auto add = [&](const std::string& lemma) {
        // Each form is kept once, only if this class's index has it, in the order: the form
        // itself, then exceptions, then suffix rules.
        if (index.count(lemma) && std::find(forms.begin(), forms.end(), lemma) == forms.end())
            forms.push_back(lemma);
    };
    add(form);
    const auto& exceptions = _exceptions[classIndex(wordClass)];
    if (const auto found = exceptions.find(form); found != exceptions.end()) {
        for (const std::string& lemma : found->second)
            add(lemma);
    }
    for (const auto& [suffix, replacement] : suffixRules(wordClass)) {
        // Requiring the form to be longer than the suffix leaves at least one letter, so "s" alone
        // yields nothing from the "s" rule.
        if (form.size() > suffix.size() && form.compare(form.size() - suffix.size(), suffix.size(), suffix) == 0)
            add(form.substr(0, form.size() - suffix.size()) + replacement);
    }
    return forms;
}

const LemmaSenses* WordNet::senses(const std::string& lemma, WordClass wordClass) const
{
    const auto& index = _index[classIndex(wordClass)];
    const auto found = index.find(lemma);
    return found == index.end() ? nullptr : &found->second;
}

std::string_view WordNet::synsetLine(WordClass wordClass, std::uint32_t offset) const
{
    const std::string& data = _data[classIndex(wordClass)];
    // An offset past the end gives an empty line; otherwise the line runs to the next newline or
    // to the end of the data.
    if (offset >= data.size())
        return {};
    const std::size_t end = data.find('\n', offset);
    return std::string_view(data).substr(offset, end == std::string::npos ? std::string::npos : end - offset);
}

std::string_view WordNet::gloss(WordClass wordClass, std::uint32_t offset) const
{
    const std::string_view line = synsetLine(wordClass, offset);
    const std::size_t bar = line.find(" | ");
    // A line without " | " has no gloss, and an empty view is returned.
    return bar == std::string_view::npos ? std::string_view() : line.substr(bar + 3);
}

std::vector<std::string> WordNet::synsetWords(WordClass wordClass, std::uint32_t offset) const
{
    std::istringstream fields{std::string(synsetLine(wordClass, offset))};
    std::string skipped, countText;
    // Skips offset, lex file and class; WordNet writes the word count in hexadecimal.
    fields >> skipped >> skipped >> skipped >> countText;
    std::vector<std::string> words;
    // Base 16: "0a" means ten words, each followed by a lex id that is read and discarded.
    const unsigned long count = countText.empty() ? 0 : std::stoul(countText, nullptr, 16);
    for (unsigned long i = 0; i < count; ++i) {
        std::string word, lexId;
        fields >> word >> lexId;
        // Adjectives may carry a marker such as "(a)" after the word.
        if (const auto paren = word.find('('); paren != std::string::npos)
            word.erase(paren);
        words.push_back(word);
    }
    return words;
}

std::optional<std::string> WordNet::example(const std::string& lemma, const LemmaSenses& senses) const
{
    constexpr std::size_t sensesTried = 6;
    // The stem is the spaced lemma minus its last character but at least three characters long:
    // "apple" looks for "appl", which also matches "apples", and "run" stays "run".
    const std::string stem = withSpaces(lemma).substr(0, std::max<std::size_t>(3, lemma.size() - 1));
    std::optional<std::string> first;
    // Examples are the double-quoted passages in the glosses of the first six senses; the first
    // one that contains the stem wins, otherwise the first one seen is returned.
    for (std::size_t i = 0; i < std::min(sensesTried, senses.synsetOffsets.size()); ++i) {
        const std::string_view text = gloss(senses.wordClass, senses.synsetOffsets[i]);
        for (std::size_t open = text.find('"'); open != std::string_view::npos;
             open = text.find('"', open + 1)) {
            const std::size_t close = text.find('"', open + 1);
            if (close == std::string_view::npos)
                break;
            std::string sentence(text.substr(open + 1, close - open - 1));
            if (sentence.find(stem) != std::string::npos)
                return sentence;
            if (!first)
                first = std::move(sentence);
            // Together with the loop's find from open + 1, this starts the next search after the
            // closing quote, so quotes pair up in order.
            open = close;
        }
    }
    return first;
}

std::vector<std::string> WordNet::synonyms(const std::string& lemma, const LemmaSenses& senses,
                                           std::size_t limit) const
{
    std::vector<std::string> found;
    for (std::uint32_t offset : senses.synsetOffsets) {
        for (const std::string& word : synsetWords(senses.wordClass, offset)) {
            const std::string plain = toLowerAscii(withSpaces(word));
            // The lemma is compared with the raw word, underscores kept, while results hold the
            // spaced lower-case form, so case variants of one word are listed once.
            if (toLowerAscii(word) != lemma && std::find(found.begin(), found.end(), plain) == found.end())
                found.push_back(plain);
            // Checked after each word, so the scan stops as soon as the limit is reached, even
            // partway through a synset.
            if (found.size() >= limit)
                return found;
        }
    }
    return found;
}

namespace {

std::optional<WordClass> classOfPosChar(char pos)
{
    switch (pos) {
    case 'n':
        return WordClass::noun;
    case 'v':
        return WordClass::verb;
    case 'a':
    // Satellite adjectives ('s') share the adjective data file.
    case 's':
        return WordClass::adjective;
    case 'r':
        return WordClass::adverb;
    default:
        return std::nullopt;
    }
}

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

// Whether `rest` starts with nothing more than an inflection ("s", "ed", "ing", "ers", ...)
// before the word ends: "traveling" and "breakfasts" mention their words, "travelogue" not.
bool isInflectionEnd(std::string_view rest)
{
    // The "l" endings cover doubled-l spellings: after "travel", "travelling" leaves "ling". The
    // empty ending accepts the bare word.
    static const std::array<std::string_view, 12> endings{"", "s", "es", "d", "ed", "ing", "er", "ers",
                                                          "led", "ling", "ler", "lers"};
    return std::any_of(endings.begin(), endings.end(), [&](std::string_view ending) {
        return rest.substr(0, ending.size()) == ending
            && (rest.size() == ending.size() || !isWordCharacter(rest[ending.size()]));
    });
}

} // namespace

std::vector<SynsetRef> WordNet::synsetsOf(const LemmaSenses& senses) const
{
    std::vector<SynsetRef> synsets;
    for (std::uint32_t offset : senses.synsetOffsets)
        synsets.push_back({senses.wordClass, offset});
    return synsets;
}

std::vector<std::string> WordNet::lemmasOf(SynsetRef synset) const
{
    return synsetWords(synset.wordClass, synset.offset);
}

int WordNet::lexFileOf(SynsetRef synset) const
{
    // The lex file number is the second field of a data line; -1 is kept when the line is empty or
    // that field will not parse.
    std::istringstream fields{std::string(synsetLine(synset.wordClass, synset.offset))};
    std::string offset;
    int lexFile = -1;
    fields >> offset >> lexFile;
    return lexFile;
}

// A data line reads: offset lex_file class word_count (word lex_id)... pointer_count
// (symbol offset class source/target)... [frames] | gloss
std::vector<SynsetPointer> WordNet::pointersOf(SynsetRef synset) const
{
    const std::string_view line = synsetLine(synset.wordClass, synset.offset);
    // Cut at " | " so that text in the gloss is never read as pointer fields.
    std::istringstream fields{std::string(line.substr(0, line.find(" | ")))};
    std::string skipped, countText;
    fields >> skipped >> skipped >> skipped >> countText;
    const unsigned long words = countText.empty() ? 0 : std::stoul(countText, nullptr, 16);
    for (unsigned long i = 0; i < words; ++i)
        fields >> skipped >> skipped;
    std::size_t pointerCount = 0;
    // The pointer count follows the word and lex id pairs, which were skipped above.
    fields >> pointerCount;
    std::vector<SynsetPointer> pointers;
    for (std::size_t i = 0; i < pointerCount; ++i) {
        std::string symbol, pos, sourceTarget;
        std::uint32_t offset = 0;
        if (!(fields >> symbol >> offset >> pos >> sourceTarget))
            break;
        // Each pointer is symbol, offset, class letter, and source/target; pointers whose class
        // letter is unknown are dropped.
        if (const auto wordClass = classOfPosChar(pos.empty() ? ' ' : pos[0]))
            pointers.push_back({symbol, {*wordClass, offset}});
    }
    return pointers;
}

std::vector<SynsetRef> WordNet::synsetsMentioning(const std::string& word, WordClass wordClass) const
{
    const std::string& data = _data[classIndex(wordClass)];
    std::vector<SynsetRef> found;
    // Searches the raw text of the whole data file, so each hit is checked for whether it falls in
    // a gloss and forms a whole word.
    for (std::size_t at = data.find(word); at != std::string::npos; at = data.find(word, at + 1)) {
        // For a hit on the first line, rfind returns npos, and npos + 1 wraps to 0, the start of
        // the data.
        const std::size_t lineStart = data.rfind('\n', at) + 1;
        const std::size_t bar = data.find(" | ", lineStart);
        const std::size_t lineEnd = data.find('\n', at);
        const bool inGloss = bar != std::string::npos && bar < at;
        const bool wholeWord = (at == 0 || !isWordCharacter(data[at - 1]))
            && isInflectionEnd(std::string_view(data).substr(at + word.size()));
        // Skips hits in a word list or pointer fields, hits inside longer words, and hits in
        // header lines, which start with a space.
        if (!inGloss || !wholeWord || data[lineStart] == ' ')
            continue;
        // A line's start position is its synset offset, because offsets are byte positions in this
        // same string.
        const SynsetRef synset{wordClass, static_cast<std::uint32_t>(lineStart)};
        if (found.empty() || !(found.back() == synset))
            found.push_back(synset);
        if (lineEnd == std::string::npos)
            break;
        // Jumping to the line end, plus the loop's +1, moves on to the next line, so a synset
        // whose gloss mentions the word several times is listed once.
        at = lineEnd;
    }
    return found;
}

} // namespace devserver
