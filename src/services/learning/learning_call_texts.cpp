/*
 * Supplies each learning call's user-facing texts: one for a failure that carries no server
 * message, and optionally one for an answer of the wrong shape. The learning calls use fixed
 * Chinese strings. Only the dictionary's texts depend on the market. A call given std::nullopt
 * falls back to the market's general format-error text whenever its answer is rejected for its
 * shape.
 */
#include "services/learning/learning_call_texts.h"

#include "config/market_config.h"

using namespace Qt::Literals::StringLiterals;

// The learning side exists in the CN market only, so its calls speak Chinese in either build;
// the dictionary, which both markets use, follows the market.
namespace LearningCalls {

namespace {

// Shorthand for the calls that have a format-error text of their own.
LearningCallTexts texts(const QString& failure, const QString& formatError)
{
    return {failure, formatError};
}

} // namespace

// No text of its own for a bad shape: a rejected topic list shows the market's general
// format-error text.
LearningCallTexts getTopics() { return {u"获取学习主题失败"_s, std::nullopt}; }
LearningCallTexts getTopicDetail() { return texts(u"获取主题详情失败"_s, u"主题详情返回数据格式错误"_s); }
LearningCallTexts createTopic() { return texts(u"创建主题失败"_s, u"创建主题返回数据格式错误"_s); }
// Delete, mark-learned and mode-switch calls check only the envelope, so their answers are never
// rejected for their shape.
LearningCallTexts deleteTopic() { return {u"删除主题失败"_s, std::nullopt}; }
LearningCallTexts getWords() { return {u"获取词汇失败"_s, std::nullopt}; }
LearningCallTexts generateWords() { return texts(u"生成词汇失败"_s, u"生成词汇返回数据格式错误"_s); }
LearningCallTexts markWordLearned() { return {u"标记已学会失败"_s, std::nullopt}; }
LearningCallTexts generateListening()
{
    return texts(u"生成听力练习失败"_s, u"生成听力练习返回数据格式错误"_s);
}
LearningCallTexts submitListeningQuiz()
{
    return texts(u"提交听力测验失败"_s, u"提交听力测验返回数据格式错误"_s);
}
LearningCallTexts generateReading()
{
    return texts(u"生成阅读文章失败"_s, u"生成阅读文章返回数据格式错误"_s);
}
LearningCallTexts submitReadingQuiz()
{
    return texts(u"提交阅读测验失败"_s, u"提交阅读测验返回数据格式错误"_s);
}
LearningCallTexts startSpeaking() { return texts(u"开始口语练习失败"_s, u"开始口语返回数据格式错误"_s); }
LearningCallTexts speakingTurn() { return texts(u"发送口语内容失败"_s, u"口语回合返回数据格式错误"_s); }
LearningCallTexts switchSpeakingMode() { return {u"切换口语模式失败"_s, std::nullopt}; }
LearningCallTexts finishSpeaking() { return texts(u"结束口语练习失败"_s, u"结束口语返回数据格式错误"_s); }
LearningCallTexts generateWritingPrompt()
{
    return texts(u"生成写作题目失败"_s, u"生成写作题目返回数据格式错误"_s);
}
LearningCallTexts submitWriting() { return texts(u"提交批改失败"_s, u"提交批改返回数据格式错误"_s); }
LearningCallTexts dictionary()
{
    // Asked on every call rather than stored, so the dictionary's texts follow the market
    // configured at the time of the lookup.
    if (MarketConfig::isUS())
        return texts(u"Dictionary lookup failed"_s, u"Unexpected dictionary response"_s);
    return texts(u"词典查询失败"_s, u"词典返回数据格式错误"_s);
}

} // namespace LearningCalls
