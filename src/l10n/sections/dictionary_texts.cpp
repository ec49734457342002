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
