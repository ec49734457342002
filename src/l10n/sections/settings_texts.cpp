/*
 * Holds the settings page's wording: headings, word-filter and detail-level options, the data
 * export and deletion entries with their signed-out variants, and the shortcut recorder's prompts
 * and errors. Every method hands pick an English and a Chinese string. Only the three detail-level
 * subtitles and the deletion subtitle are assembled from caller values. The subtitles take the
 * cost and the credit name from the caller, so the catalogue holds no price.
 */
#include "l10n/sections/settings_texts.h"

using namespace Qt::Literals::StringLiterals;

QString SettingsTexts::legal() const
{
    return pick(u"Legal"_s, u"法律信息"_s);
}
QString SettingsTexts::shortcuts() const
{
    return pick(u"Shortcuts"_s, u"快捷键设置"_s);
}
QString SettingsTexts::wordFilter() const
{
    return pick(u"Word filter"_s, u"单词过滤"_s);
}
QString SettingsTexts::translateFullSelection() const
{
    return pick(u"Translate the full selection"_s, u"对选中内容进行全量翻译"_s);
}
QString SettingsTexts::translateAllWords() const
{
    return pick(u"Translate all words"_s, u"翻译所有单词"_s);
}
QString SettingsTexts::skipChineseParticles() const
{
    return pick(u"Skip Chinese particles such as 的, 了, 是"_s,
                u"过滤中文虚词，如「的、了、是」"_s);
}
QString SettingsTexts::skipEnglishStopwords() const
{
    // The two versions are not word-for-word. The Chinese says that skipping these words saves
    // model cost and does not use the word for stopwords.
    return pick(u"Skip English stopwords such as a, the, an"_s,
                u"如 a, the, an 等，节省大模型费用"_s);
}
QString SettingsTexts::skipCommonWords() const
{
    return pick(u"Skip common words"_s, u"过滤简单单词"_s);
}
QString SettingsTexts::translationDetailLevel() const
{
    return pick(u"Translation detail"_s, u"翻译详细程度"_s);
}
QString SettingsTexts::basicTranslation() const
{
    return pick(u"Basic translation"_s, u"仅基础翻译"_s);
}
QString SettingsTexts::pinyinAndPartOfSpeech() const
{
    return pick(u"Pinyin and part of speech"_s, u"音标和词性"_s);
}
QString SettingsTexts::pinyinPartOfSpeechAndExamples() const
{
    return pick(u"Pinyin, part of speech, and examples"_s, u"音标、词性和例句"_s);
}
QString SettingsTexts::downloadMyData() const
{
    return pick(u"Download my data"_s, u"导出我的数据"_s);
}
QString SettingsTexts::downloadMyDataSubtitle() const
{
    return pick(u"Save a JSON copy of your account, history, vocabulary, credits, and orders."_s,
                u"将账号、翻译历史、生词、积分流水和订单保存为 JSON 文件。"_s);
}
// Fixed text asking the user to sign in first. Unlike the deletion subtitle it parallels, it takes
// no arguments.
QString SettingsTexts::downloadMyDataSignedOut() const
{
    return pick(u"Sign in to download a copy of your account and learning data."_s,
                u"请先登录后再导出账户和学习数据。"_s);
}
QString SettingsTexts::requestDataDeletion() const
{
    return pick(u"Request data deletion"_s, u"申请删除数据"_s);
}
QString SettingsTexts::requestDataDeletionSignedOut() const
{
    return pick(u"Sign in to request deletion of your account and learning data."_s,
                u"请先登录后再申请删除账户和学习数据。"_s);
}
QString SettingsTexts::loading() const
{
    return pick(u"Loading..."_s, u"加载中..."_s);
}
QString SettingsTexts::change() const
{
    return pick(u"Change"_s, u"修改"_s);
}
QString SettingsTexts::recordScreenshotShortcut() const
{
    return pick(u"Record screenshot shortcut"_s, u"录制截图快捷键"_s);
}
QString SettingsTexts::recordClipboardShortcut() const
{
    return pick(u"Record clipboard shortcut"_s, u"录制划词快捷键"_s);
}
QString SettingsTexts::pressShortcutYouWant() const
{
    return pick(u"Press the shortcut you want"_s, u"请按下您想要的快捷键组合"_s);
}
QString SettingsTexts::save() const
{
    return pick(u"Save"_s, u"保存"_s);
}
QString SettingsTexts::shortcutNotRegistered() const
{
    return pick(u"Could not register the new shortcut. The previous one was kept."_s,
                u"新快捷键注册失败，已保留原快捷键"_s);
}
QString SettingsTexts::shortcutsMustDiffer() const
{
    return pick(u"Screenshot and clipboard shortcuts must be different"_s,
                u"截图快捷键不能与划词快捷键重复"_s);
}
QString SettingsTexts::basicTranslationSubtitle(int cost, const QString& creditName) const
{
    // The cost is printed in decimal by QString::number. With cost 2 and creditName "Credits", the
    // English reads "Basic translation (uses 2 Credits)". The Chinese places 点 between the number
    // and the name, with no space, and closes with an ASCII parenthesis.
    return pick(u"Basic translation (uses "_s + QString::number(cost) + u' ' + creditName + u')',
                u"仅返回基础翻译 (消耗 "_s + QString::number(cost) + u" 点"_s + creditName + u')');
}
QString SettingsTexts::pinyinAndPartOfSpeechSubtitle(int cost, const QString& creditName) const
{
    // Uses the same layout as the basic subtitle with a longer lead-in. English has number, space,
    // credit name and closing parenthesis; Chinese has number, 点, name and closing parenthesis.
    return pick(u"Includes pinyin and part of speech (uses "_s + QString::number(cost) + u' '
                    + creditName + u')',
                u"返回音标和词性 (消耗 "_s + QString::number(cost) + u" 点"_s + creditName + u')');
}
QString SettingsTexts::pinyinPartOfSpeechAndExamplesSubtitle(int cost,
                                                             const QString& creditName) const
{
    return pick(u"Includes pinyin, part of speech, and examples (uses "_s + QString::number(cost)
                    + u' ' + creditName + u')',
                u"返回音标、词性及例句 (消耗 "_s + QString::number(cost) + u" 点"_s + creditName
                    + u')');
}
QString SettingsTexts::requestDataDeletionSubtitle(const QString& supportAddress) const
{
    // The support address is spliced into both strings before pick runs. Each language then adds a
    // sentence saying an audit record is kept and the account is not deleted at once.
    return pick(
        u"Tap to submit a deletion request. Support will follow up at "_s + supportAddress
            + u". We keep an audit record; this does not immediately delete your account."_s,
        u"点击提交删除申请。客服将通过 "_s + supportAddress
            + u" 跟进。我们会保留审计记录，不会立即删除账户。"_s);
}
