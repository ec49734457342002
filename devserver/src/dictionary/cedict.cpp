/*
 * Loads a tab-separated dictionary file into a vector of entries and builds lookup indexes over
 * it: headword to entries (simplified and traditional forms), gloss key to matches, and headword
 * to the longer headwords that contain it. Every index stores pointers into _entries, so the
 * vector must not change after index runs; load fills it completely first and calls index once.
 * Each compound list is sorted with the most productive compounds first, which compoundsOf relies
 * on when it cuts the list to a limit.
 */
#include "dictionary/cedict.h"

#include "core/file_text.h"
#include "core/utf8.h"
#include "dictionary/gloss_key.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace devserver {

namespace {

// Empty pieces are dropped, so "/a//b/" gives a and b, and a text made only of separators gives an
// empty list.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        if (!text.substr(0, end).empty())
            parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

} // namespace

Cedict Cedict::load(const std::filesystem::path& table)
{
    const std::string contents = readFileText(table, "run scripts/lib/prepare-data.sh");
    Cedict dictionary;
    std::string_view rest = contents;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // The last line needs no trailing newline; rest becomes empty after it.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::array<std::string_view, 4> fields;
        std::string_view remaining = line;
        std::size_t count = 0;
        // Only the first three fields end at a tab; the fourth takes the rest of the line, tabs
        // included. A line with fewer than four fields stops early and leaves count below 4.
        for (; count < fields.size() && !remaining.empty(); ++count) {
            const std::size_t tab = count + 1 < fields.size() ? remaining.find('\t') : std::string_view::npos;
            fields[count] = remaining.substr(0, tab);
            remaining = tab == std::string_view::npos ? std::string_view() : remaining.substr(tab + 1);
        }
        auto glosses = split(fields[3], '/');
        // Every entry has a gloss, so the analysers never look at an empty list.
        if (count != fields.size() || glosses.empty())
            continue;
        dictionary._entries.push_back({std::string(fields[0]), std::string(fields[1]),
                                       std::string(fields[2]), std::move(glosses)});
    }
    // An empty or wholly malformed file is refused at load rather than serving an empty
    // dictionary.
    if (dictionary._entries.empty())
        throw std::runtime_error("the dictionary " + table.string() + " holds no entries");
    dictionary.index();
    return dictionary;
}

void Cedict::index()
{
    _byHeadword.reserve(_entries.size() * 2);
    _byGloss.reserve(_entries.size() * 2);
    _compounds.reserve(_entries.size() / 2);
    for (const CedictEntry& entry : _entries) {
        // The traditional form is added only when it differs, so an entry whose two forms are
        // identical is listed once under that headword.
        _byHeadword[entry.simplified].push_back(&entry);
        if (entry.traditional != entry.simplified)
            _byHeadword[entry.traditional].push_back(&entry);
        // The longest headword is counted in characters of the simplified form, not in bytes.
        _longestHeadword = std::max(_longestHeadword, decodeUtf8(entry.simplified).size());
        // position is the gloss's index within its entry and is stored with each match as a 16-bit
        // value.
        for (std::uint16_t position = 0; position < entry.glosses.size(); ++position) {
            for (GlossKey& key : glossKeys(entry.glosses[position]))
                _byGloss[std::move(key.key)].push_back({&entry, position, key.verb, key.marked, key.qualified});
        }
    }
    // Every shorter run of characters inside a headword that is a headword itself gains this
    // headword as a compound (once, however many readings the headword has).
    std::vector<std::string_view> seen;
    for (const CedictEntry& entry : _entries) {
        const std::string& word = entry.simplified;
        // Only the entry listed first under its simplified form is processed, so a headword with
        // several readings counts as one compound.
        if (_byHeadword.find(word)->second.front() != &entry)
            continue;
        const auto chars = decodeUtf8(word);
        seen.clear();
        for (std::size_t begin = 0; begin < chars.size(); ++begin) {
            for (std::size_t end = begin + 1; end <= chars.size(); ++end) {
                // The whole word is skipped, so a word is never its own compound.
                if (end - begin == chars.size())
                    continue;
                const std::size_t from = chars[begin].offset;
                const std::string_view run =
                    std::string_view(word).substr(from, chars[end - 1].offset + chars[end - 1].length - from);
                // For a headword ABA the runs are A, AB, B, BA and A again; seen stops the second
                // A from adding the headword twice.
                if (std::find(seen.begin(), seen.end(), run) != seen.end()
                    || _byHeadword.find(run) == _byHeadword.end())
                    continue;
                seen.push_back(run);
                _compounds[std::string(run)].push_back(&entry);
            }
        }
    }
    // Productivity is an entry's own compound count, taken before sorting; sorting reorders the
    // lists but does not change their sizes.
    std::vector<std::size_t> productivity(_entries.size());
    for (std::size_t i = 0; i < _entries.size(); ++i)
        productivity[i] = compoundCount(_entries[i].simplified);
    const auto rank = [&](const CedictEntry* entry) {
        return productivity[static_cast<std::size_t>(entry - _entries.data())];
    };
    for (auto& [word, compounds] : _compounds) {
        // The stable sort keeps file order among compounds of equal productivity.
        std::stable_sort(compounds.begin(), compounds.end(),
                         [&](const auto* a, const auto* b) { return rank(a) > rank(b); });
    }
}

const std::vector<const CedictEntry*>& Cedict::entriesFor(std::string_view word) const
{
    // A miss returns a reference to a shared empty vector, so callers always get a valid
    // reference.
    static const std::vector<const CedictEntry*> none;
    const auto found = _byHeadword.find(word);
    return found == _byHeadword.end() ? none : found->second;
}

const std::vector<GlossMatch>& Cedict::entriesGlossedAs(std::string_view english) const
{
    static const std::vector<GlossMatch> none;
    const auto found = _byGloss.find(english);
    return found == _byGloss.end() ? none : found->second;
}

std::size_t Cedict::compoundCount(std::string_view word) const
{
    const auto found = _compounds.find(word);
    return found == _compounds.end() ? 0 : found->second.size();
}

std::vector<const CedictEntry*> Cedict::compoundsOf(std::string_view word, std::size_t limit) const
{
    const auto found = _compounds.find(word);
    if (found == _compounds.end())
        return {};
    const auto& compounds = found->second;
    // Returns the first limit compounds, most productive first; a limit of 0 gives an empty list.
    return {compounds.begin(), compounds.begin() + static_cast<std::ptrdiff_t>(std::min(limit, compounds.size()))};
}

} // namespace devserver
