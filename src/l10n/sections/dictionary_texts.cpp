/*
 * Builds the dictionary texts; most pass English then Chinese to the inherited pick.
 */
#include "l10n/sections/dictionary_texts.h"

using namespace Qt::Literals::StringLiterals;

QString DictionaryTexts::dictionaryChineseHint() const
{
    return pick(u"Enter a Chinese word or sentence..."_s, u"输入中文单词或句子..."_s);
}
QString DictionaryTexts::dictionaryEmptyState() const
{
    return pick(u"Enter Simplified Chinese or English to translate"_s,
                u"输入英文或中文，立即翻译"_s);
}
QString DictionaryTexts::dictionaryHint() const
{
    // Returns English only, without pick, so its result is the same text on every call.
    return u"Enter a word or sentence..."_s;
}
QString DictionaryTexts::dictionaryLookUp() const
{
    return pick(u"Translate"_s, u"翻译"_s);
}
QString DictionaryTexts::dictionaryFailure(const QString& error) const
{
    // Also bypasses pick: error is appended unchanged after a cross mark, so it stays in whatever
    // language the caller supplied.
    return u"❌ "_s + error;
}
QString DictionaryTexts::speakHeadwordTip() const
{
    return pick(u"Speak"_s, u"朗读"_s);
}
