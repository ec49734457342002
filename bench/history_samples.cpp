/*
 * Builds the same translation for the same arguments every time, so that runs of the history bench
 * can be compared. Word texts cycle through a fixed list, and a suffix makes them differ between
 * entries.
 */
#include "history_samples.h"

namespace {

const char* const sampleWords[] = {"apple",   "river",    "Mountain", "quickly", "translate",
                                   "look up", "Ä-umlaut", "sunshine", "library", "journey"};

} // namespace

TranslationResult sampleTranslation(int entry, int wordCount)
{
    QList<TranslationWord> words;
    for (int w = 0; w < wordCount; ++w) {
        // Word `w` of entry `entry` takes list item (entry + w) % 10, followed by entry % 997. For
        // example, entry 12, word 3 gives item 5 and "look up12", so the texts repeat every 997
        // entries.
        const QString original =
            QString::fromUtf8(sampleWords[(entry + w) % 10]) + QString::number(entry % 997);
        words.append(TranslationWord(original, QStringLiteral("翻译%1").arg(w),
                                     QStringLiteral("ˈfəʊ.nə.tɪk"), QStringLiteral("n."),
                                     QStringLiteral("An example sentence for %1.").arg(original),
                                     w % 7 == 0));
    }
    return TranslationResult(200, QStringLiteral("ok"), words);
}
