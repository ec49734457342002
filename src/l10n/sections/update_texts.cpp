/*
 * Supplies the update dialog's wording: default release notes, headings, the required-update
 * warning, the quit and update buttons, download status and failure, and the latest-version line.
 * Each message is an English and Chinese pair handed to pick.
 */
#include "l10n/sections/update_texts.h"

using namespace Qt::Literals::StringLiterals;

QString UpdateTexts::updateDefaultNotes() const
{
    return pick(u"Includes important fixes and improvements."_s, u"包含重要的修复和优化。"_s);
}
QString UpdateTexts::updateAvailable() const
{
    return pick(u"Update available"_s, u"发现新版本"_s);
}
QString UpdateTexts::whatsNew() const
{
    return pick(u"What's new"_s, u"更新内容："_s);
}
QString UpdateTexts::updateRequiredWarning() const
{
    // The Chinese warning spans two lines through an embedded newline, while the English stays on
    // one line.
    return pick(
        u"This update is required. The app will quit if you skip it."_s,
        u"此为必须安装的重要更新，为了保证软件正常运行，请立即更新。\n暂不更新程序将退出。"_s);
}
QString UpdateTexts::quit() const
{
    return pick(u"Quit"_s, u"退出程序"_s);
}
QString UpdateTexts::updateNow() const
{
    return pick(u"Update now"_s, u"立即更新"_s);
}
QString UpdateTexts::updateDownloadFailed() const
{
    return pick(u"Couldn't download the update. Please try again."_s,
                u"下载更新失败，请稍后重试。"_s);
}
QString UpdateTexts::downloadingUpdate() const
{
    return pick(u"Downloading update…"_s, u"正在下载更新…"_s);
}
QString UpdateTexts::latestVersion(const QString& version) const
{
    // The version string is appended after a space exactly as passed.
    return pick(u"Latest version "_s + version, u"最新版本 "_s + version);
}
