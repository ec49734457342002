/*
 * Holds the translate page's wording: drawer entries, the status line, the how-it-works guide with
 * its descriptions, the result headings and the account entries. Each method passes pick an
 * English and a Chinese string. Only the shortcut prompt and the error line take caller text.
 */
#include "l10n/sections/translate_texts.h"

using namespace Qt::Literals::StringLiterals;

QString TranslatePageTexts::aboutQuelm() const
{
    return pick(u"About Quelm"_s, u"关于青岚"_s);
}
QString TranslatePageTexts::englishLearning() const
{
    return pick(u"English learning"_s, u"英语学习"_s);
}
QString TranslatePageTexts::englishLearningDescription() const
{
    // Only the Chinese adds a sentence saying a tap opens the learning page.
    return pick(u"Practice vocabulary, writing, reading, listening, and speaking by topic."_s,
                u"按主题练习词汇、写作、阅读、听力与口语。点击前往学习页。"_s);
}
QString TranslatePageTexts::dictionary() const
{
    // The Chinese name carries a prefix that the plain English word lacks.
    return pick(u"Dictionary"_s, u"青岚词典"_s);
}
QString TranslatePageTexts::localTranslationHistory() const
{
    return pick(u"Local translation history"_s, u"本地翻译历史"_s);
}
QString TranslatePageTexts::vocabulary() const
{
    return pick(u"Vocabulary"_s, u"生词本"_s);
}
QString TranslatePageTexts::settings() const
{
    return pick(u"Settings"_s, u"设置"_s);
}
QString TranslatePageTexts::ready() const
{
    // The two texts differ in wording: the English says Ready, while the Chinese reads as awaiting
    // a command.
    return pick(u"Ready"_s, u"等待指令"_s);
}
QString TranslatePageTexts::screenshotPreview() const
{
    return pick(u"Screenshot preview"_s, u"截图预览"_s);
}
QString TranslatePageTexts::howItWorks() const
{
    return pick(u"How it works"_s, u"功能指引"_s);
}
QString TranslatePageTexts::screenshotTranslate() const
{
    return pick(u"Screenshot translate"_s, u"截图翻译"_s);
}
QString TranslatePageTexts::screenshotTranslateDescription() const
{
    return pick(u"Press the shortcut, then select any screen area."_s,
                u"按下快捷键后框选屏幕任意区域进行翻译。"_s);
}
QString TranslatePageTexts::clipboardTranslate() const
{
    return pick(u"Clipboard translate"_s, u"划词翻译"_s);
}
QString TranslatePageTexts::clipboardTranslateDescription() const
{
    return pick(u"Copy text, then press the shortcut to translate it."_s,
                u"选中文本并复制后，按下快捷键即可翻译剪贴板内容。"_s);
}
QString TranslatePageTexts::vocabularyDescription() const
{
    return pick(u"Tap the bookmark on a result to save words for review."_s,
                u"在翻译结果中点击书签图标，随时复习生词。"_s);
}
QString TranslatePageTexts::learnFromRealChinese() const
{
    return pick(u"Learn from real Chinese"_s, u"从真实中文学习"_s);
}
QString TranslatePageTexts::learnFromRealChineseDescription() const
{
    return pick(
        u"Capture Simplified Chinese from videos, pages, and PDFs, then save words to review."_s,
        u"截取影视字幕、网页和 PDF 中的简体中文，理解后收藏生词并复习。"_s);
}
QString TranslatePageTexts::translationHeading() const
{
    return pick(u"Translation"_s, u"翻译结果"_s);
}
QString TranslatePageTexts::phrases() const
{
    // The Chinese heading pairs two terms with a slash, while the English uses a single word.
    return pick(u"Phrases"_s, u"短语 / 词组"_s);
}
QString TranslatePageTexts::words() const
{
    return pick(u"Words"_s, u"单词"_s);
}
QString TranslatePageTexts::account() const
{
    return pick(u"Account"_s, u"个人中心"_s);
}
QString TranslatePageTexts::emailSignIn() const
{
    return pick(u"Email sign in"_s, u"邮箱登录"_s);
}
QString TranslatePageTexts::pressShortcutToStart(const QString& shortcut) const
{
    // The shortcut is spliced in as given, so "Ctrl+Shift+S" yields "Press Ctrl+Shift+S to start".
    // The Chinese places it between spaces.
    return pick(u"Press "_s + shortcut + u" to start"_s, u"按下 "_s + shortcut + u" 开始"_s);
}
QString TranslatePageTexts::resultError(const QString& error) const
{
    // The error text is appended after a colon and space in both languages, so an empty error
    // leaves only the prefix.
    return pick(u"Error: "_s + error, u"错误: "_s + error);
}
QString TranslatePageTexts::openNavigationMenu() const
{
    return pick(u"Open navigation menu"_s, u"打开导航菜单"_s);
}
