#pragma once

#include <QString>

// The length an essay is charged by — the larger of its Chinese characters (U+4E00..U+9FFF)
// and its runs of ASCII letters — kept up to date edit by edit, so a long essay is not scanned
// again on every keystroke. It mirrors the text it measures and knows whether any character
// other than white space is left.
class EssayLength {
public:
    // Starts over with `text`.
    void reset(const QString& text);
    // `removed` characters at `position` were replaced by `added`. Out-of-range values are
    // clamped to the text.
    void replace(qsizetype position, qsizetype removed, const QString& added);

    const QString& text() const { return _text; }
    qsizetype length() const;
    // Whether the text is not empty after trimming.
    bool hasContent() const { return _visible > 0; }

private:
    struct Counts {
        qsizetype han = 0;
        qsizetype letterRuns = 0;
        qsizetype visible = 0;
    };
    // What the characters in [from, to) hold; `from` and `to` must lie at letter-run borders.
    Counts countIn(qsizetype from, qsizetype to) const;
    void add(const Counts& counts, int sign);

    QString _text;
    qsizetype _han = 0;
    qsizetype _letterRuns = 0;
    qsizetype _visible = 0;
};
