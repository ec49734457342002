/*
 * Provides the result view's labels and the messages for saving words and splitting phrases, as
 * English and Chinese pairs passed to pick. Error messages append the caller's error text verbatim
 * after a fixed prefix, so an empty error leaves only the prefix.
 */
#include "l10n/sections/result_texts.h"

using namespace Qt::Literals::StringLiterals;

QString ResultTexts::pinyin() const
{
    return pick(u"Pinyin"_s, u"拼音"_s);
}
QString ResultTexts::ipa() const
{
    return pick(u"IPA"_s, u"音标"_s);
}
QString ResultTexts::saveToVocabulary() const
{
    return pick(u"Save to vocabulary"_s, u"加入生词本"_s);
}
QString ResultTexts::exampleLabel() const
{
    return pick(u"Example:"_s, u"例句:"_s);
}
QString ResultTexts::alreadySplit() const
{
    return pick(u"Already split"_s, u"已拆分"_s);
}
QString ResultTexts::splitPhraseTooltip() const
{
    return pick(u"Split the phrase and translate each word"_s, u"拆分词组并翻译每个单词"_s);
}
QString ResultTexts::wordsAlreadyInResult() const
{
    return pick(u"Those words are already in the result"_s, u"该词组的单词已在翻译结果中"_s);
}
QString ResultTexts::signInToUseVocabulary() const
{
    return pick(u"Sign in to use vocabulary"_s, u"请先登录再使用生词本功能"_s);
}
QString ResultTexts::addedToVocabulary(const QString& word) const
{
    // The word is wrapped in ASCII double quotes once, and that quoted form is shared by both
    // languages. For example, apple yields: Added "apple" to vocabulary.
    const QString quoted = u'"' + word + u'"';
    return pick(u"Added "_s + quoted + u" to vocabulary"_s, u"已添加 "_s + quoted + u" 到生词本"_s);
}
QString ResultTexts::couldNotSaveWord(const QString& error) const
{
    return pick(u"Could not save word: "_s + error, u"添加生词失败: "_s + error);
}
QString ResultTexts::couldNotSplit(const QString& error) const
{
    return pick(u"Could not split: "_s + error, u"拆分翻译失败: "_s + error);
}
