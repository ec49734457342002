/*
 * Gives the main window shell its navigation labels, the first-run guide, the notice shown without
 * a tray, and the window actions, each as an English and Chinese pair for pick. Labels that embed
 * keys switch to full-width punctuation in Chinese.
 */
#include "l10n/sections/shell_texts.h"

using namespace Qt::Literals::StringLiterals;

QString ShellTexts::translate() const
{
    return pick(u"Translate"_s, u"翻译"_s);
}
QString ShellTexts::learn() const
{
    return pick(u"Learn"_s, u"学习"_s);
}
QString ShellTexts::onboardingTitle() const
{
    return pick(u"Learn Simplified Chinese from what you see"_s, u"从真实英文内容学习英语"_s);
}
QString ShellTexts::onboardingBody() const
{
    return pick(
        u"Use screenshot translate on Chinese subtitles, pages, and PDFs. Save words and review them later."_s,
        u"用截图翻译理解影视字幕、网页和 PDF 中的英文，收藏生词并复习。"_s);
}
QString ShellTexts::gotIt() const
{
    return pick(u"Got it"_s, u"知道了"_s);
}
QString ShellTexts::minimisedWithoutTray() const
{
    return pick(u"This desktop has no tray, so closing the window minimises it. The shortcuts keep working."_s,
                u"当前桌面没有系统托盘，关闭窗口时会将其最小化，快捷键仍可使用。"_s);
}
QString ShellTexts::screenshotShortcutLabel(const QString& shortcut) const
{
    // The Chinese uses a full-width colon with no following space, while the English uses a colon
    // and a space.
    return pick(u"Screenshot shortcut: "_s + shortcut, u"截图快捷键："_s + shortcut);
}
QString ShellTexts::back() const
{
    return pick(u"Back"_s, u"返回"_s);
}
QString ShellTexts::withShortcut(const QString& name, const QString& keys) const
{
    // The Chinese form uses full-width parentheses with no space before them, so name 翻译 and keys
    // Ctrl+1 give 翻译（Ctrl+1）.
    return pick(name + u" ("_s + keys + u')', name + u"（"_s + keys + u"）"_s);
}
QString ShellTexts::mainNavigation() const
{
    return pick(u"Main navigation"_s, u"主导航"_s);
}
QString ShellTexts::showWindow() const
{
    return pick(u"Show window"_s, u"显示窗口"_s);
}
QString ShellTexts::exitApp() const
{
    return pick(u"Quit"_s, u"退出"_s);
}
