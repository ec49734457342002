/*
 * Builds the listening and reading practice texts: page titles, generation and playback status,
 * answer hints and the result list. Most getters pass English then Chinese to the inherited pick;
 * several keep caller parts such as icons, costs, difficulty and answers outside pick, so those
 * appear unchanged before or after the picked words, and wrongAnswerQuestion skips pick
 * altogether.
 */
#include "l10n/sections/practice_texts.h"

using namespace Qt::Literals::StringLiterals;

QString PracticeTexts::listeningPageTitle(const QString& icon) const
{
    // The picked suffix starts with a space, so icon "X" gives "X Listening"; readingPageTitle
    // works the same way.
    return icon + pick(u" Listening"_s, u" 听力训练"_s);
}
QString PracticeTexts::readingPageTitle(const QString& icon) const
{
    return icon + pick(u" Reading"_s, u" 阅读理解"_s);
}
QString PracticeTexts::newPassageTip(qint64 cost) const
{
    // cost is a bare number here, unlike answeringIsFree, which takes preformatted cost text: 3
    // gives "Another one (3 credits)".
    const QString amount = QString::number(cost);
    return pick(u"Another one ("_s + amount + u" credits)"_s, u"换一篇（"_s + amount + u" 点）"_s);
}
QString PracticeTexts::generatingListening() const
{
    return pick(u"Writing the listening material"_s, u"正在生成听力材料"_s);
}
QString PracticeTexts::generatingReading() const
{
    return pick(u"Writing the article and its questions"_s, u"正在生成文章和题目"_s);
}
QString PracticeTexts::noListeningContent() const
{
    return pick(u"Nothing here yet"_s, u"暂无内容"_s);
}
QString PracticeTexts::noReadingArticle() const
{
    return pick(u"No article yet"_s, u"暂无文章"_s);
}
QString PracticeTexts::answeringIsFree(const QString& passageCost) const
{
    // passageCost follows the trailing space of the picked prefix unchanged.
    return pick(u"Answering is free. Another one "_s, u"答题不扣费。换一篇"_s) + passageCost;
}
QString PracticeTexts::playPassageTip() const
{
    return pick(u"Play"_s, u"播放"_s);
}
QString PracticeTexts::stopPassageTip() const
{
    return pick(u"Stop"_s, u"停止"_s);
}
QString PracticeTexts::aboutSeconds(qint64 seconds) const
{
    const QString count = QString::number(seconds);
    // 45 gives "About 45 seconds"; no conversion to minutes is made.
    return pick(u"About "_s + count + u" seconds"_s, u"约 "_s + count + u" 秒"_s);
}
QString PracticeTexts::playingPassage() const
{
    return pick(u"Playing..."_s, u"正在播放..."_s);
}
QString PracticeTexts::showTranscript() const
{
    return pick(u"Show the text"_s, u"显示原文"_s);
}
QString PracticeTexts::hideTranscript() const
{
    return pick(u"Hide the text"_s, u"隐藏原文"_s);
}
QString PracticeTexts::speechUnavailable() const
{
    return pick(u"Speech is not available"_s, u"语音播放不可用"_s);
}
QString PracticeTexts::articleLength(const QString& difficulty, qint64 wordCount) const
{
    const QString count = QString::number(wordCount);
    // The difficulty text leads unchanged, then a middle dot and the count: "Easy" and 300 give
    // "Easy · 300 words".
    return difficulty + pick(u" · "_s + count + u" words"_s, u" · "_s + count + u" 词"_s);
}
QString PracticeTexts::listeningQuestions() const
{
    return pick(u"Listening questions"_s, u"听力理解题"_s);
}
QString PracticeTexts::readingQuestions() const
{
    return pick(u"Reading questions"_s, u"阅读理解题"_s);
}
QString PracticeTexts::questionsMissing() const
{
    return pick(u"The questions could not be written. Please try another one."_s,
                u"题目生成失败，请换一篇后再试。"_s);
}
QString PracticeTexts::dictationHint() const
{
    return pick(u"Type the sentence you heard..."_s, u"输入你听到的句子..."_s);
}
QString PracticeTexts::freeAnswerHint() const
{
    return pick(u"Type your answer..."_s, u"输入你的答案..."_s);
}
QString PracticeTexts::submitAnswers() const
{
    return pick(u"Submit answers"_s, u"提交答案"_s);
}
QString PracticeTexts::anotherPassage() const
{
    return pick(u"Another one"_s, u"再来一篇"_s);
}
QString PracticeTexts::submitFailed(const QString& failureTextForm) const
{
    // The failure text follows the picked prefix unchanged.
    return pick(u"Submitting failed: "_s, u"提交失败: "_s) + failureTextForm;
}
QString PracticeTexts::correctCount(qint64 correct, qint64 total) const
{
    // 3 and 5 give "3 / 5 correct"; correct is not checked against total.
    return QString::number(correct) + u" / "_s + QString::number(total)
           + pick(u" correct"_s, u" 正确"_s);
}
QString PracticeTexts::wrongAnswerQuestion(const QString& question) const
{
    // Language-neutral: a cross mark before the question text.
    return u"❌ "_s + question;
}
QString PracticeTexts::yourAnswer(const QString& answer) const
{
    // This and the next two getters share one shape: a picked label, then caller text as given.
    return pick(u"Your answer: "_s, u"你的答案："_s) + answer;
}
QString PracticeTexts::rightAnswer(const QString& answer) const
{
    return pick(u"Correct answer: "_s, u"正确答案："_s) + answer;
}
QString PracticeTexts::answerExplanation(const QString& explanation) const
{
    return pick(u"Why: "_s, u"解析："_s) + explanation;
}
