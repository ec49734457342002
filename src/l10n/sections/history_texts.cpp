/*
 * Builds the history texts, each passing an English and a Chinese variant, in that order, to the
 * inherited pick.
 */
#include "l10n/sections/history_texts.h"

using namespace Qt::Literals::StringLiterals;

QString HistoryTexts::translationDetail() const
{
    return pick(u"Translation detail"_s, u"翻译详情"_s);
}
QString HistoryTexts::cloudTranslationHistory() const
{
    return pick(u"Cloud translation history"_s, u"云端翻译历史"_s);
}
QString HistoryTexts::searchHistoryHint() const
{
    return pick(u"Search history..."_s, u"搜索历史记录..."_s);
}
QString HistoryTexts::noHistoryYet() const
{
    return pick(u"No history yet"_s, u"暂无历史记录"_s);
}
QString HistoryTexts::tapForDetails() const
{
    return pick(u"Tap for details"_s, u"点击查看详情"_s);
}
QString HistoryTexts::deleteTooltip() const
{
    return pick(u"Delete"_s, u"删除"_s);
}
QString HistoryTexts::couldNotLoadCloudHistory(const QString& error) const
{
    // error sits mid-sentence: "timeout" gives "Could not load cloud history: timeout. Showing
    // local records."
    return pick(u"Could not load cloud history: "_s + error + u". Showing local records."_s,
                u"无法获取云端历史: "_s + error + u"，已切换至本地记录"_s);
}
