/*
 * Each writing-practice text gives an English and a Chinese variant to the inherited pick; texts
 * with numbers fill %1 and %2 with QString::arg on the picked string, and a few bullet, mark and
 * score lines are the same in both languages and skip pick.
 */
#include "l10n/sections/writing_texts.h"

using namespace Qt::Literals::StringLiterals;

QString WritingTexts::writingPageTitle(const QString& icon) const
{
    // Both variants start with a space, so the icon and the word stay apart: an icon "✍" gives "✍
    // Writing".
    return icon + pick(u" Writing"_s, u" 写作练习"_s);
}
QString WritingTexts::settingWritingTask() const
{
    return pick(u"Setting a task"_s, u"正在出题"_s);
}
QString WritingTexts::markingEssay() const
{
    return pick(u"Marking"_s, u"正在批改"_s);
}
QString WritingTexts::retryWritingTask(qint64 lightCost) const
{
    // arg runs after pick, so both variants must carry %1; with lightCost 3 the English reads "Set
    // a task again (3 credits)".
    return pick(u"Set a task again (%1 credits)"_s, u"重试出题（%1 点）"_s).arg(lightCost);
}
QString WritingTexts::writingTaskTitle() const
{
    return pick(u"Writing task"_s, u"写作题目"_s);
}
QString WritingTexts::writingTaskLoading() const
{
    return pick(u"Loading the task..."_s, u"题目加载中..."_s);
}
QString WritingTexts::writingGuidance() const
{
    return pick(u"How to approach it"_s, u"写作思路"_s);
}
QString WritingTexts::writingKeyVocabulary() const
{
    return pick(u"Key vocabulary"_s, u"关键词汇"_s);
}
QString WritingTexts::writingGuidanceLine(const QString& question) const
{
    // Not passed through pick: the bullet and its spacing are the same in either language.
    return u"•  "_s + question;
}
QString WritingTexts::yourEssay() const
{
    return pick(u"Your essay"_s, u"你的作文"_s);
}
QString WritingTexts::essayHint() const
{
    return pick(u"Write your English essay here...\n\nSuggested length: 300-500 words"_s,
                u"在这里写下你的英文作文...\n\n字数建议：300-500 词"_s);
}
QString WritingTexts::essayCostNow(const QString& costText) const
{
    // costText is appended after the chosen lead-in, so it must already be in the interface
    // language.
    return pick(u"At the current length, "_s, u"按当前字数，"_s) + costText;
}
QString WritingTexts::essayPriceRange(qint64 shortCost, qint64 maxCost) const
{
    // The first arg fills %1 and the second %2: shortCost 5 and maxCost 12 give "5 credits up to
    // 200 words, at most 12 for longer ones".
    return pick(u"Marking is priced by length: %1 credits up to 200 words, at most %2 for longer ones"_s,
                u"批改按字数计费：200 词内 %1 点，更长最多 %2 点"_s)
        .arg(shortCost)
        .arg(maxCost);
}
QString WritingTexts::submitEssay() const
{
    return pick(u"Submit for marking"_s, u"提交批改"_s);
}
QString WritingTexts::submitEssayPriced(qint64 cost) const
{
    return pick(u"Submit for marking (%1 credits)"_s, u"提交批改（%1 点）"_s).arg(cost);
}
QString WritingTexts::noWritingFeedback() const
{
    return pick(u"No feedback yet"_s, u"暂无反馈"_s);
}
QString WritingTexts::writingScoreOutOf() const
{
    // The same in both languages, so it skips pick.
    return u"/ 10"_s;
}
QString WritingTexts::writingResultTitle() const
{
    return pick(u"AI marking"_s, u"AI 批改结果"_s);
}
QString WritingTexts::overallComment() const
{
    return pick(u"Overall"_s, u"总体评价"_s);
}
QString WritingTexts::writingStrengths() const
{
    return pick(u"Strengths"_s, u"亮点"_s);
}
QString WritingTexts::grammarErrors() const
{
    return pick(u"Grammar errors"_s, u"语法错误"_s);
}
QString WritingTexts::vocabularySuggestions() const
{
    return pick(u"Vocabulary suggestions"_s, u"词汇建议"_s);
}
QString WritingTexts::structureFeedback() const
{
    return pick(u"Structure"_s, u"结构建议"_s);
}
QString WritingTexts::improvedVersion() const
{
    return pick(u"Improved version"_s, u"润色范文"_s);
}
QString WritingTexts::strengthLine(const QString& item) const
{
    // These three lines only put a mark before the given text, so they need no second language.
    return u"✅ "_s + item;
}
QString WritingTexts::grammarOriginal(const QString& original) const
{
    return u"❌ "_s + original;
}
QString WritingTexts::grammarCorrection(const QString& correction) const
{
    return u"✅ "_s + correction;
}
QString WritingTexts::newEssay(qint64 lightCost) const
{
    return pick(u"Another essay (%1 credits)"_s, u"再来一篇（%1 点）"_s).arg(lightCost);
}
