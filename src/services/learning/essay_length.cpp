/*
 * Keeps EssayLength's three counts (Han characters, runs of ASCII letters and non-space
 * characters) in step with its text. reset counts the whole text once. replace widens the edit to
 * whole letter runs, subtracts that span's counts, applies the edit, then adds the counts of the
 * same span as it now reads, so a keystroke costs only the size of the span it touches.
 */
#include "services/learning/essay_length.h"

#include <algorithm>

namespace {

bool isAsciiLetter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z');
}

bool isHan(QChar character)
{
    // Only the basic CJK Unified Ideographs block counts. A character outside the BMP arrives as
    // two surrogates, which fall outside this range, so it is never counted.
    return character.unicode() >= 0x4E00 && character.unicode() <= 0x9FFF;
}

} // namespace

void EssayLength::reset(const QString& text)
{
    _text = text;
    _han = _letterRuns = _visible = 0;
    add(countIn(0, _text.size()), 1);
}

void EssayLength::replace(qsizetype position, qsizetype removed, const QString& added)
{
    position = std::clamp<qsizetype>(position, 0, _text.size());
    removed = std::clamp<qsizetype>(removed, 0, _text.size() - position);
    // Widen the edited span to whole letter runs on both sides: a run cut or joined by the
    // edit is counted out as it was and back in as it becomes.
    qsizetype from = position;
    while (from > 0 && isAsciiLetter(_text[from - 1]))
        --from;
    qsizetype to = position + removed;
    while (to < _text.size() && isAsciiLetter(_text[to]))
        ++to;
    add(countIn(from, to), -1);
    _text.replace(position, removed, added);
    // The span's end moves by the change in length. For example, deleting the space of "ab cd"
    // (position 2, removed 1) gives from 0 and to 5, and subtracts 2 runs. The text becomes
    // "abcd", and adding back [0, 4) counts 1 run, so _letterRuns falls by one.
    add(countIn(from, to - removed + added.size()), 1);
}

qsizetype EssayLength::length() const
{
    // The larger count, not the sum: "我爱 cats and dogs" has han 2 and runs 3, so its length is 3.
    return std::max(_han, _letterRuns);
}

EssayLength::Counts EssayLength::countIn(qsizetype from, qsizetype to) const
{
    Counts counts;
    bool inRun = false;
    for (qsizetype i = from; i < to; ++i) {
        const QChar character = _text[i];
        const bool letter = isAsciiLetter(character);
        if (letter && !inRun)
            ++counts.letterRuns;
        inRun = letter;
        if (isHan(character))
            ++counts.han;
        if (!character.isSpace())
            ++counts.visible;
    }
    return counts;
}

void EssayLength::add(const Counts& counts, int sign)
{
    _han += sign * counts.han;
    _letterRuns += sign * counts.letterRuns;
    _visible += sign * counts.visible;
}
