/*
 * Builds the messages about what a desktop portal was asked for and why it could not deliver. The
 * two feature getters return lowercase nouns that fit the feature parameter of the portal*
 * messages, which place it mid-sentence. Every getter passes English first and Chinese second to
 * the inherited pick.
 */
#include "l10n/sections/desktop_portal_texts.h"

using namespace Qt::Literals::StringLiterals;

QString DesktopPortalTexts::globalShortcutsFeature() const
{
    // Lowercase because it lands mid-sentence, e.g. portalMissing(globalShortcutsFeature()) gives
    // "This desktop does not offer global shortcuts to apps (…)".
    return pick(u"global shortcuts"_s, u"全局快捷键"_s);
}
QString DesktopPortalTexts::screenshotFeature() const
{
    return pick(u"screenshots"_s, u"截图"_s);
}
QString DesktopPortalTexts::portalMissing(const QString& feature) const
{
    return pick(u"This desktop does not offer "_s + feature
                    + u" to apps (its desktop portal is missing or lacks them)."_s,
                u"此桌面不向应用提供"_s + feature + u"（桌面门户缺失或不支持）。"_s);
}
QString DesktopPortalTexts::portalNoAnswer(const QString& feature) const
{
    return pick(u"The desktop did not answer the request for "_s + feature + u"."_s,
                u"桌面没有回应"_s + feature + u"请求。"_s);
}
QString DesktopPortalTexts::portalFailed(const QString& feature, const QString& detail) const
{
    // detail sits unchanged between the colon and the closing period; feature "screenshots" and
    // detail "timeout" give "The desktop could not provide screenshots: timeout."
    return pick(u"The desktop could not provide "_s + feature + u": "_s + detail + u"."_s,
                u"桌面无法提供"_s + feature + u"："_s + detail + u"。"_s);
}
QString DesktopPortalTexts::portalEnded(const QString& feature) const
{
    return pick(u"The desktop ended the request for "_s + feature + u" without a result."_s,
                u"桌面结束了"_s + feature + u"请求，没有结果。"_s);
}
QString DesktopPortalTexts::portalStopped(const QString& feature) const
{
    return pick(u"The desktop portal stopped while providing "_s + feature + u"."_s,
                u"桌面门户在提供"_s + feature + u"时停止了。"_s);
}
QString DesktopPortalTexts::hotkeysOff(const QString& reason) const
{
    // reason comes first untouched; English adds a space before its sentence while Chinese joins
    // directly, so reason is expected to end in its own punctuation, as each portal* message here
    // does.
    return pick(reason + u" The hotkeys are off; translate from the window instead."_s,
                reason + u"快捷键暂不可用，请在窗口中翻译。"_s);
}
QString DesktopPortalTexts::shortcutsDeclined() const
{
    // The compiler joins the adjacent English literals before _s applies, giving one string.
    return pick(u"The global shortcuts were not allowed. Allow them in the desktop's "
                u"shortcut settings to use the hotkeys."_s,
                u"全局快捷键未获允许。请在桌面的快捷键设置中允许后再使用快捷键。"_s);
}
QString DesktopPortalTexts::screenshotShortcutDescription() const
{
    return pick(u"Translate a region of the screen"_s, u"截图翻译"_s);
}
QString DesktopPortalTexts::clipboardShortcutDescription() const
{
    return pick(u"Translate the clipboard"_s, u"翻译剪贴板"_s);
}
QString DesktopPortalTexts::screenshotFileMissing(const QString& path) const
{
    // The path is appended verbatim after the colon, here and in the two getters below.
    return pick(u"The desktop's screenshot file is missing: "_s + path,
                u"找不到桌面给出的截图文件："_s + path);
}
QString DesktopPortalTexts::screenshotNotPng(const QString& path) const
{
    return pick(u"The desktop's screenshot is not a PNG image: "_s + path,
                u"桌面给出的截图不是 PNG 图片："_s + path);
}
QString DesktopPortalTexts::screenshotNotSaved(const QString& path) const
{
    return pick(u"The screenshot could not be saved: "_s + path, u"截图无法保存："_s + path);
}
