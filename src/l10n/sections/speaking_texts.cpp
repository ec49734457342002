/*
 * Produces the speaking practice wording, from page title and cost-bearing buttons to correction,
 * score and feedback lines. Most methods pick between an English and a Chinese string, but several
 * build text around caller values, and two emit language-neutral text without pick. Costs are
 * filled in by QString::arg after pick returns, so both templates must carry %1.
 */
#include "l10n/sections/speaking_texts.h"

using namespace Qt::Literals::StringLiterals;

QString SpeakingTexts::speakingPageTitle(const QString& icon) const
{
    // The icon is joined outside pick, and each choice starts with a space, so icon X gives "X
    // Speaking". An empty icon leaves a leading space.
    return icon + pick(u" Speaking"_s, u" 口语练习"_s);
}
QString SpeakingTexts::preparingScenario() const
{
    return pick(u"Preparing the scenario"_s, u"正在准备口语场景"_s);
}
QString SpeakingTexts::speakingStartFailed() const
{
    return pick(u"Speaking practice could not start"_s, u"无法开始口语练习"_s);
}
QString SpeakingTexts::retrySpeakingStart(qint64 lightCost) const
{
    // pick returns the template first, then arg fills %1, so a cost of 3 reads "Start again (3
    // credits)".
    return pick(u"Start again (%1 credits)"_s, u"重试开始（%1 点）"_s).arg(lightCost);
}
QString SpeakingTexts::finishAndScore(qint64 heavyCost) const
{
    return pick(u"Finish and score (%1 credits)"_s, u"结束评分（%1 点）"_s).arg(heavyCost);
}
QString SpeakingTexts::speakOneTurnFirst() const
{
    return pick(u"Speak once first"_s, u"先说一轮"_s);
}
QString SpeakingTexts::guidedMode() const
{
    return pick(u"Guided"_s, u"引导"_s);
}
QString SpeakingTexts::freeMode() const
{
    return pick(u"Free talk"_s, u"自由聊"_s);
}
QString SpeakingTexts::turnProgress(qint64 userTurns, qint64 targetTurns) const
{
    // No pick is needed here because digits and slash read the same in both languages, so 2 and 5
    // give "2 / 5".
    return QString::number(userTurns) + u" / "_s + QString::number(targetTurns);
}
QString SpeakingTexts::waitingForOpening() const
{
    return pick(u"Waiting for the opening…"_s, u"等待开场…"_s);
}
QString SpeakingTexts::correctionLine(const QString& original, const QString& suggestion,
                                      const QString& explanation) const
{
    QString line = pick(u"Correction: "_s, u"纠错："_s) + original + u" → "_s + suggestion;
    // An empty explanation adds nothing, leaving "Correction: goed → went". Otherwise English
    // appends " (reason)" and Chinese "（reason）", with each punctuation piece picked on its own.
    if (!explanation.isEmpty())
        line += pick(u" ("_s, u"（"_s) + explanation + pick(u")"_s, u"）"_s);
    return line;
}
QString SpeakingTexts::speakReplyTip() const
{
    return pick(u"Read aloud"_s, u"朗读"_s);
}
QString SpeakingTexts::turnCost(const QString& costText) const
{
    // costText is inserted between two separately picked fragments, so the caller must pass it
    // already formatted.
    return pick(u"Each turn "_s, u"发送一轮"_s) + costText
        + pick(u", spoken or typed alike"_s, u"，语音和文字相同"_s);
}
QString SpeakingTexts::recordingReleaseToSend() const
{
    return pick(u"Recording… release to send"_s, u"正在录音…松手发送"_s);
}
QString SpeakingTexts::speakingInputHint() const
{
    return pick(u"Type in English, or hold the microphone on the right and speak"_s,
                u"输入英语，或按住右侧麦克风说话"_s);
}
QString SpeakingTexts::sendTurnTip() const
{
    return pick(u"Send"_s, u"发送"_s);
}
QString SpeakingTexts::holdToSpeakTip() const
{
    return pick(u"Hold to speak (or hold F2)"_s, u"按住说话（也可按住 F2）"_s);
}
QString SpeakingTexts::microphoneUnavailable() const
{
    return pick(u"The microphone cannot be used; type your answer below"_s,
                u"无法使用麦克风，请用下方文字输入"_s);
}
QString SpeakingTexts::recordingCouldNotStart() const
{
    return pick(u"Recording could not start; type your answer instead"_s,
                u"无法开始录音，请改用文字输入"_s);
}
QString SpeakingTexts::recordingLost() const
{
    return pick(u"The microphone stopped while recording; nothing was sent"_s,
                u"录音时麦克风中断，未发送"_s);
}
QString SpeakingTexts::finishNeedsOneTurn() const
{
    return pick(u"Finish at least one exchange before scoring"_s,
                u"请先完成至少一轮对话再结束评分"_s);
}
QString SpeakingTexts::speakingScore(const QString& score) const
{
    // The score arrives as text, and " / 10" is appended outside pick, so "7.5" reads "Score 7.5 /
    // 10".
    return pick(u"Score "_s, u"得分 "_s) + score + u" / 10"_s;
}
QString SpeakingTexts::practiceCompleted() const
{
    return pick(u"Practice complete"_s, u"练习已完成"_s);
}
QString SpeakingTexts::speakingStrengths() const
{
    return pick(u"Strengths"_s, u"优点"_s);
}
QString SpeakingTexts::speakingSuggestions() const
{
    return pick(u"Suggestions"_s, u"建议"_s);
}
QString SpeakingTexts::feedbackLine(const QString& item) const
{
    // A middle-dot bullet and a space shared by both languages, so no pick is needed.
    return u"· "_s + item;
}
QString SpeakingTexts::practiseAgain() const
{
    return pick(u"Practise again"_s, u"再练一次"_s);
}
