/*
 * Gives the status and error texts of screenshot and clipboard translation in English or Chinese.
 * Accessors that take a value either prepend a fixed label to it or fold it into a sentence,
 * chosen through pick() by the section's language.
 */
#include "l10n/sections/capture_texts.h"

using namespace Qt::Literals::StringLiterals;

QString CaptureTexts::cancel() const
{
    return pick(u"Cancel"_s, u"取消"_s);
}
QString CaptureTexts::translationComplete() const
{
    return pick(u"Translation complete"_s, u"翻译完成"_s);
}
QString CaptureTexts::signInRequiredOrExpired() const
{
    return pick(u"Sign in required or session expired"_s, u"未登录或登录已过期"_s);
}
QString CaptureTexts::signInRequired() const
{
    return pick(u"Sign in required"_s, u"需要登录"_s);
}
QString CaptureTexts::signInPrompt() const
{
    return pick(u"Translation requires an account. Sign in now?"_s,
                u"翻译功能需要登录后才能使用。是否现在前往登录？"_s);
}
QString CaptureTexts::goToSignIn() const
{
    // Same English as AccountTexts::signIn, but a different Chinese button label.
    return pick(u"Sign in"_s, u"去登录"_s);
}
QString CaptureTexts::clipboardEmpty() const
{
    return pick(u"Clipboard is empty or not text"_s, u"剪贴板为空或不是文本"_s);
}
QString CaptureTexts::translatingClipboard() const
{
    // Uses three ASCII dots, unlike the ellipsis character in BillingTexts::openingPayPal.
    return pick(u"Translating clipboard..."_s, u"正在翻译剪贴板内容..."_s);
}
QString CaptureTexts::readingClipboard() const
{
    return pick(u"Reading clipboard..."_s, u"正在读取剪贴板..."_s);
}
QString CaptureTexts::screenshotCancelled() const
{
    return pick(u"Screenshot cancelled"_s, u"截图取消"_s);
}
QString CaptureTexts::screenshotCapturedTranslating() const
{
    return pick(u"Screenshot captured. Translating..."_s, u"截图成功！正在翻译..."_s);
}
QString CaptureTexts::capturingScreenshot() const
{
    return pick(u"Capturing screenshot..."_s, u"正在截屏..."_s);
}
QString CaptureTexts::shortcutsReady(const QString& screenshotShortcut,
                                     const QString& clipboardShortcut) const
{
    // Builds three lines: a heading, then each shortcut as given, e.g. "Ctrl+Alt+S" after
    // "Screenshot: ". The Chinese keeps the same three-line layout with its own labels.
    return pick(u"Shortcuts ready\nScreenshot: "_s + screenshotShortcut + u"\nClipboard: "_s
                    + clipboardShortcut,
                u"快捷键已就绪\n截图: "_s + screenshotShortcut + u"\n划词: "_s + clipboardShortcut);
}
QString CaptureTexts::notEnoughCreditsToTranslate(const QString& creditName) const
{
    // Word order differs: English puts the credit name mid-sentence, while Chinese opens with it.
    return pick(u"Not enough "_s + creditName + u" to translate"_s,
                creditName + u"余额不足，无法翻译"_s);
}
QString CaptureTexts::translationFailed(const QString& error) const
{
    // translationFailed, requestFailed and captureError each prefix the error, unchanged, with
    // their own label followed by a colon and a space.
    return pick(u"Translation failed: "_s + error, u"翻译遇到问题: "_s + error);
}
QString CaptureTexts::requestFailed(const QString& error) const
{
    return pick(u"Request failed: "_s + error, u"请求异常: "_s + error);
}
QString CaptureTexts::captureError(const QString& error) const
{
    return pick(u"Error: "_s + error, u"出错: "_s + error);
}
QString CaptureTexts::screenshotFolderRefused(const QString& folder) const
{
    // The folder path ends the message as given, after the colon.
    return pick(u"The screenshot folder is not private to you, so nothing was captured: "_s + folder,
                u"截图文件夹不是你独有的，未进行截图："_s + folder);
}
