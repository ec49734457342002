/*
 * Each vocabulary-book text hands an English and a Chinese variant to the inherited pick; the
 * texts that report a failure or a stage append their argument to both variants before pick is
 * called.
 */
#include "l10n/sections/vocabulary_texts.h"

using namespace Qt::Literals::StringLiterals;

QString VocabularyTexts::vocabularyCloud() const
{
    return pick(u"Vocabulary (cloud)"_s, u"生词本 (云端)"_s);
}
QString VocabularyTexts::noSavedWordsYet() const
{
    return pick(u"No saved words yet"_s, u"生词本为空"_s);
}
QString VocabularyTexts::couldNotLoadVocabulary(const QString& error) const
{
    return pick(u"Could not load vocabulary: "_s + error, u"加载失败: "_s + error);
}
QString VocabularyTexts::reviewStage(int stage) const
{
    return pick(u"Review stage: "_s + QString::number(stage),
                u"复习阶段: "_s + QString::number(stage));
}
QString VocabularyTexts::couldNotDelete(const QString& error) const
{
    return pick(u"Could not delete: "_s + error, u"删除失败: "_s + error);
}
