/*
 * Checks the English and Chinese interface catalogues returned by lookupAppLocalizations and
 * AppLocalizations::forMarket. Each table row stores a captureless lambda, converted to the Text
 * function pointer, that calls one accessor with sample arguments. compareBothVersions applies
 * that lambda to the en and zh catalogues and compares the results with the row's two expected
 * strings. Other slots check which locale names resolve to which catalogue and that unsupported
 * names throw std::invalid_argument with a fixed message. They also check that equivalent names
 * yield the very same catalogue object.
 */
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_zh.h"

#include <QTest>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

using Text = QString (*)(const AppLocalizations&);
// Registers the function pointer type so QTest::addColumn<Text> and QFETCH can store and read it.
// Only lambdas without captures convert to it, which is why no row lambda captures anything.
Q_DECLARE_METATYPE(Text)

namespace {

// These are shared arguments for the rows. As namespace-scope constants, the captureless lambdas
// can use them without capturing.
const QString credits = u"岚露"_s;
const QString failure = u"Exception: timeout"_s;
const QString address = u"help@example.com"_s;

// Names the row after the accessor and streams the three values in the column order that both
// tables declare: text, english, chinese.
void addText(const char* accessor, Text text, const QString& english, const QString& chinese)
{
    QTest::newRow(accessor) << text << english << chinese;
}

// Reports which catalogue a locale name resolves to by its dynamic type, with "?" for any other
// kind. An unsupported name throws from lookupAppLocalizations before either cast runs.
QString versionOf(const QString& localeName)
{
    const AppLocalizations& catalogue = lookupAppLocalizations(localeName);
    if (dynamic_cast<const AppLocalizationsEn*>(&catalogue))
        return u"en"_s;
    if (dynamic_cast<const AppLocalizationsZh*>(&catalogue))
        return u"zh"_s;
    return u"?"_s;
}

} // namespace

class TestAppLocalizations : public QObject {
    Q_OBJECT

private slots:
    // The names and types of these columns must match what compareBothVersions fetches, because it
    // reads text, english and chinese by name.
    void fixedTexts_data()
    {
        QTest::addColumn<Text>("text");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        // Texts that share their English version with another entry, or say more in Chinese.
        addText("goToSignIn", [](const AppLocalizations& l) { return l.goToSignIn(); },
                u"Sign in"_s, u"去登录"_s);
        // goToSignIn and signIn share their English text, so only the Chinese column tells them
        // apart. An accessor that returned the other's text would pass in English and fail in
        // Chinese.
        addText("signIn", [](const AppLocalizations& l) { return l.signIn(); }, u"Sign in"_s,
                u"登录"_s);
        addText("resetPasswordTitle", [](const AppLocalizations& l) { return l.resetPasswordTitle(); },
                u"Reset password"_s, u"找回密码"_s);
        addText("resetPasswordButton",
                [](const AppLocalizations& l) { return l.resetPasswordButton(); },
                u"Reset password"_s, u"确认重置"_s);
        addText("translationDetail", [](const AppLocalizations& l) { return l.translationDetail(); },
                u"Translation detail"_s, u"翻译详情"_s);
        addText("translationDetailLevel",
                [](const AppLocalizations& l) { return l.translationDetailLevel(); },
                u"Translation detail"_s, u"翻译详细程度"_s);
        addText("translationHeading", [](const AppLocalizations& l) { return l.translationHeading(); },
                u"Translation"_s, u"翻译结果"_s);
        addText("dictionary", [](const AppLocalizations& l) { return l.dictionary(); },
                u"Dictionary"_s, u"青岚词典"_s);
        addText("skipEnglishStopwords",
                [](const AppLocalizations& l) { return l.skipEnglishStopwords(); },
                u"Skip English stopwords such as a, the, an"_s, u"如 a, the, an 等，节省大模型费用"_s);
        addText("englishLearningDescription",
                [](const AppLocalizations& l) { return l.englishLearningDescription(); },
                u"Practice vocabulary, writing, reading, listening, and speaking by topic."_s,
                u"按主题练习词汇、写作、阅读、听力与口语。点击前往学习页。"_s);
        addText("updateRequiredWarning",
                [](const AppLocalizations& l) { return l.updateRequiredWarning(); },
                u"This update is required. The app will quit if you skip it."_s,
                u"此为必须安装的重要更新，为了保证软件正常运行，请立即更新。\n暂不更新程序将退出。"_s);
        // A sample of the rest.
        addText("translate", [](const AppLocalizations& l) { return l.translate(); },
                u"Translate"_s, u"翻译"_s);
        // quit and exitApp both read Quit in English but differ in Chinese.
        addText("quit", [](const AppLocalizations& l) { return l.quit(); }, u"Quit"_s,
                u"退出程序"_s);
        addText("signOut", [](const AppLocalizations& l) { return l.signOut(); }, u"Sign out"_s,
                u"退出登录"_s);
        addText("phrases", [](const AppLocalizations& l) { return l.phrases(); }, u"Phrases"_s,
                u"短语 / 词组"_s);
        addText("freePlan", [](const AppLocalizations& l) { return l.freePlan(); }, u"Free"_s,
                u"基础版 (免费)"_s);
        addText("downloadingUpdate", [](const AppLocalizations& l) { return l.downloadingUpdate(); },
                u"Downloading update…"_s, u"正在下载更新…"_s);
        addText("copyrightPolicy", [](const AppLocalizations& l) { return l.copyrightPolicy(); },
                u"Copyright / DMCA"_s, u"版权投诉"_s);
        // Texts the toolkit, the tray and services word.
        addText("back", [](const AppLocalizations& l) { return l.back(); }, u"Back"_s, u"返回"_s);
        addText("exitApp", [](const AppLocalizations& l) { return l.exitApp(); }, u"Quit"_s,
                u"退出"_s);
        // Both catalogues are expected to return identical text for this accessor.
        addText("continueCharge", [](const AppLocalizations& l) { return l.continueCharge(); },
                u"继续"_s, u"继续"_s);
        // In Chinese the fallback name equals the credits constant that the rows below pass as an
        // argument.
        addText("fallbackCreditName",
                [](const AppLocalizations& l) { return l.fallbackCreditName(); }, u"Credits"_s,
                u"岚露"_s);
        addText("requestFailedWithoutMessage",
                [](const AppLocalizations& l) { return l.requestFailedWithoutMessage(); },
                u"Request failed"_s, u"请求失败"_s);
    }
    // Shares its comparison with textsWithValues. QFETCH inside compareBothVersions reads the
    // current row of whichever _data table ran.
    void fixedTexts() { compareBothVersions(); }

    void textsWithValues_data()
    {
        QTest::addColumn<Text>("text");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        // Each row passes fixed arguments and expects them inserted verbatim into both versions,
        // including line breaks and the order of several placeholders.
        addText("screenshotShortcutLabel",
                [](const AppLocalizations& l) { return l.screenshotShortcutLabel(u"Ctrl+Alt+M"_s); },
                u"Screenshot shortcut: Ctrl+Alt+M"_s, u"截图快捷键：Ctrl+Alt+M"_s);
        // The first argument fills the screenshot line and the second the clipboard line, so
        // swapping them changes both expected texts.
        addText("shortcutsReady",
                [](const AppLocalizations& l) { return l.shortcutsReady(u"S"_s, u"C"_s); },
                u"Shortcuts ready\nScreenshot: S\nClipboard: C"_s, u"快捷键已就绪\n截图: S\n划词: C"_s);
        addText("notEnoughCreditsToTranslate",
                [](const AppLocalizations& l) { return l.notEnoughCreditsToTranslate(credits); },
                u"Not enough 岚露 to translate"_s, u"岚露余额不足，无法翻译"_s);
        addText("translationFailed",
                [](const AppLocalizations& l) { return l.translationFailed(failure); },
                u"Translation failed: Exception: timeout"_s, u"翻译遇到问题: Exception: timeout"_s);
        addText("requestFailed", [](const AppLocalizations& l) { return l.requestFailed(failure); },
                u"Request failed: Exception: timeout"_s, u"请求异常: Exception: timeout"_s);
        addText("captureError", [](const AppLocalizations& l) { return l.captureError(failure); },
                u"Error: Exception: timeout"_s, u"出错: Exception: timeout"_s);
        addText("addedToVocabulary",
                [](const AppLocalizations& l) { return l.addedToVocabulary(u"take off"_s); },
                u"Added \"take off\" to vocabulary"_s, u"已添加 \"take off\" 到生词本"_s);
        addText("couldNotSaveWord",
                [](const AppLocalizations& l) { return l.couldNotSaveWord(failure); },
                u"Could not save word: Exception: timeout"_s, u"添加生词失败: Exception: timeout"_s);
        addText("couldNotSplit", [](const AppLocalizations& l) { return l.couldNotSplit(failure); },
                u"Could not split: Exception: timeout"_s, u"拆分翻译失败: Exception: timeout"_s);
        addText("pressShortcutToStart",
                [](const AppLocalizations& l) { return l.pressShortcutToStart(u"Ctrl+M"_s); },
                u"Press Ctrl+M to start"_s, u"按下 Ctrl+M 开始"_s);
        addText("resultError", [](const AppLocalizations& l) { return l.resultError(u"bad"_s); },
                u"Error: bad"_s, u"错误: bad"_s);
        addText("latestVersion",
                [](const AppLocalizations& l) { return l.latestVersion(u"1.4.0+13"_s); },
                u"Latest version 1.4.0+13"_s, u"最新版本 1.4.0+13"_s);
        addText("couldNotLoadCloudHistory",
                [](const AppLocalizations& l) { return l.couldNotLoadCloudHistory(failure); },
                u"Could not load cloud history: Exception: timeout. Showing local records."_s,
                u"无法获取云端历史: Exception: timeout，已切换至本地记录"_s);
        addText("couldNotLoadVocabulary",
                [](const AppLocalizations& l) { return l.couldNotLoadVocabulary(failure); },
                u"Could not load vocabulary: Exception: timeout"_s, u"加载失败: Exception: timeout"_s);
        addText("reviewStage", [](const AppLocalizations& l) { return l.reviewStage(3); },
                u"Review stage: 3"_s, u"复习阶段: 3"_s);
        addText("couldNotDelete", [](const AppLocalizations& l) { return l.couldNotDelete(failure); },
                u"Could not delete: Exception: timeout"_s, u"删除失败: Exception: timeout"_s);
        addText("notEnoughCredits",
                [](const AppLocalizations& l) { return l.notEnoughCredits(credits); },
                u"Not enough 岚露"_s, u"岚露余额不足"_s);
        // The first number is the cost and the second the balance: 15 needed, 3 held.
        addText("insufficientCreditsMessage",
                [](const AppLocalizations& l) { return l.insufficientCreditsMessage(15, 3, credits); },
                u"This action needs 15 岚露. Your balance is 3 岚露. Add credits from your profile to continue."_s,
                u"本次操作需要 15 岚露，您的当前余额为 3 岚露。\n请前往个人中心充值或开通会员以继续使用。"_s);
        // The number comes before the credit name. The next row shows that 12000 is printed
        // without a thousands separator in either version.
        addText("creditCost", [](const AppLocalizations& l) { return l.creditCost(15, credits); },
                u"Uses 15 岚露"_s, u"消耗 15 点岚露"_s);
        addText("creditCost without grouping",
                [](const AppLocalizations& l) { return l.creditCost(12000, u"Credits"_s); },
                u"Uses 12000 Credits"_s, u"消耗 12000 点Credits"_s);
        // secondsLeft(59) gives 59s in English and 59 followed by the Chinese unit.
        addText("secondsLeft", [](const AppLocalizations& l) { return l.secondsLeft(59); },
                u"59s"_s, u"59秒"_s);
        addText("myCredits", [](const AppLocalizations& l) { return l.myCredits(credits); },
                u"My 岚露"_s, u"我的岚露 (积分资产)"_s);
        addText("creditExplanation",
                [](const AppLocalizations& l) { return l.creditExplanation(credits); },
                u"岚露 is the compute balance used for AI translation and learning."_s,
                u"岚露是本平台的算力代币，用于支付翻译和学习功能消耗的 AI 算力"_s);
        addText("couldNotLoadCreditHistory",
                [](const AppLocalizations& l) { return l.couldNotLoadCreditHistory(u"boom"_s); },
                u"Could not load credit history: boom"_s, u"无法加载积分流水: boom"_s);
        addText("weChatId", [](const AppLocalizations& l) { return l.weChatId(u"quelm_help"_s); },
                u"WeChat ID: quelm_help"_s, u"微信号: quelm_help"_s);
        // Arguments are the name, then the standard cost 5 and the high-detail cost 15, in the
        // order the texts state them.
        addText("billingNote", [](const AppLocalizations& l) { return l.billingNote(credits, 5, 15); },
                u"This app uses 岚露 to pay for AI translation and learning. A standard translation uses 5 credits. A high-detail translation uses 15 credits. Learning prices are listed below."_s,
                u"本平台使用 岚露 支付翻译和学习的 AI 消耗。标准翻译每次 5 点，高精度翻译每次 15 点。学习功能按下方分档计费。"_s);
        // Arguments are the signup grant 200, the name and the daily grant 10.
        addText("freePlanDescription",
                [](const AppLocalizations& l) { return l.freePlanDescription(200, credits, 10); },
                u"New accounts receive 200 岚露. The first login each day adds 10 more."_s,
                u"新用户注册即送 200 点岚露 (平台算力积分)；每日首次登录自动发放 10 点。适合轻度体验用户。"_s);
        // The 30 days in both texts are fixed wording, not an argument.
        addText("paidPlanDescription",
                [](const AppLocalizations& l) { return l.paidPlanDescription(1000, credits); },
                u"Purchasing this plan adds 1000 岚露 and 30 days of access."_s,
                u"开通或续费后，立即发放 1000 点岚露 (算力积分)。提供长达 30 天的标准服务。"_s);
        // USD prices keep two decimals, so 9.9 becomes $9.90.
        addText("priceUsdPer30Days two decimals",
                [](const AppLocalizations& l) { return l.priceUsdPer30Days(9.9); },
                u"$9.90 / 30 days"_s, u"$9.90 / 30 天"_s);
        // RMB prices are whole numbers rounded half up: 29.5 gives ¥30, and 29.4 in the next row
        // gives ¥29.
        addText("priceRmbPerMonth half rounds up",
                [](const AppLocalizations& l) { return l.priceRmbPerMonth(29.5); },
                u"¥30 / month"_s, u"¥30 / 月"_s);
        addText("priceRmbPerMonth rounds down",
                [](const AppLocalizations& l) { return l.priceRmbPerMonth(29.4); },
                u"¥29 / month"_s, u"¥29 / 月"_s);
        addText("manualPaymentInstruction",
                [](const AppLocalizations& l) { return l.manualPaymentInstruction(credits); },
                u"After paying, send your account email so we can add 岚露 or activate your plan."_s,
                u"付款后请提供您的账号邮箱，我们将立即为您下发岚露或开通对应会员权益。"_s);
        addText("standardTranslationUsage",
                [](const AppLocalizations& l) { return l.standardTranslationUsage(5, credits); },
                u"Screenshot or clipboard translation.\nUses 5 岚露 each time."_s,
                u"普通难度的图文翻译或划词翻译。\n每次消耗 5 点岚露。"_s);
        addText("highDetailTranslationUsage",
                [](const AppLocalizations& l) { return l.highDetailTranslationUsage(15, credits); },
                u"Richer definitions, pinyin or phonetics, and examples.\nUses 15 岚露 each time."_s,
                u"调用更强大的算力，提供更精准的释义、词性及例句等详情。\n每次消耗 15 点岚露。"_s);
        // Every cost different, so a value in the wrong place shows.
        addText("learningUsage",
                [](const AppLocalizations& l) {
                    // The expected text shows where each field lands. 1 (learningCostLight) covers
                    // dictionary, writing prompts, the speaking opener and word lists up to 10
                    // words, and 2 covers each speaking turn. 3 (learningCostHeavy) covers the
                    // speaking score, 11–25 word lists and 201–800 word essays, and 4 covers
                    // reading and listening. 5 and 6 are the medium and long word lists, and 7, 8
                    // and 9 are the short, long and longest essays.
                    CreditRules rules;
                    rules.learningCostLight = 1;
                    rules.learningCostTurn = 2;
                    rules.learningCostHeavy = 3;
                    rules.learningCostPassage = 4;
                    rules.learningCostWordsMedium = 5;
                    rules.learningCostWordsLong = 6;
                    rules.learningCostEssayShort = 7;
                    rules.learningCostEssayLong = 8;
                    rules.learningCostEssayMax = 9;
                    return l.learningUsage(rules, credits);
                },
                u"Dictionary lookup, writing prompts, and a speaking opener each use 1 岚露. Each speaking turn uses 2. A speaking score uses 3. Reading and listening each use 4. Word lists: up to 10 words 1, 11–25 words 3, 26–50 words 5, 51–100 words 6. Essay feedback follows length: up to 200 words 7, 201–800 words 3, 801–2000 words 8, and longer essays 9."_s,
                u"词典、写作出题和口语开场各 1 点岚露。口语每一轮 2 点，口语评分 3 点。阅读和听力各 4 点。词表：10 词及以内 1 点，11–25 词 3 点，26–50 词 5 点，51–100 词 6 点。作文批改按实际字数：200 词及以内 7 点，201–800 词 3 点，801–2000 词 8 点，更长 9 点。"_s);
        // Like the usage rows above, this takes the cost before the credit name.
        addText("dictionaryOnlyUsage",
                [](const AppLocalizations& l) { return l.dictionaryOnlyUsage(5, credits); },
                u"Each dictionary lookup uses 5 岚露."_s, u"词典查询每次消耗 5 点岚露。"_s);
        // The credit name is the only argument; the refund rule itself is fixed wording in both
        // versions.
        addText("refundNote", [](const AppLocalizations& l) { return l.refundNote(credits); },
                u"If a translation or learning request fails because of a network or server error, the prepaid 岚露 is refunded automatically. A reading or listening passage that was already created is not refunded when only the quiz fails."_s,
                u"如果因为网络超时、服务器异常或生成失败导致翻译或学习请求未成功，系统将自动全额退还预扣的岚露。阅读和听力在正文已生成、仅题目失败时不退还。"_s);
        addText("couldNotStartPayPalCheckout",
                [](const AppLocalizations& l) { return l.couldNotStartPayPalCheckout(failure); },
                u"Could not start PayPal checkout: Exception: timeout"_s,
                u"无法发起 PayPal 结账：Exception: timeout"_s);
        // The three subtitle rows take the cost first and the credit name second. The last is
        // given 15, the high-detail cost, and the other two 5.
        addText("basicTranslationSubtitle",
                [](const AppLocalizations& l) { return l.basicTranslationSubtitle(5, credits); },
                u"Basic translation (uses 5 岚露)"_s, u"仅返回基础翻译 (消耗 5 点岚露)"_s);
        addText("pinyinAndPartOfSpeechSubtitle",
                [](const AppLocalizations& l) { return l.pinyinAndPartOfSpeechSubtitle(5, credits); },
                u"Includes pinyin and part of speech (uses 5 岚露)"_s,
                u"返回音标和词性 (消耗 5 点岚露)"_s);
        addText("pinyinPartOfSpeechAndExamplesSubtitle",
                [](const AppLocalizations& l) {
                    return l.pinyinPartOfSpeechAndExamplesSubtitle(15, credits);
                },
                u"Includes pinyin, part of speech, and examples (uses 15 岚露)"_s,
                u"返回音标、词性及例句 (消耗 15 点岚露)"_s);
        // The rows using address check that the support address is inserted mid-sentence in both
        // versions.
        addText("requestDataDeletionSubtitle",
                [](const AppLocalizations& l) { return l.requestDataDeletionSubtitle(address); },
                u"Tap to submit a deletion request. Support will follow up at help@example.com. We keep an audit record; this does not immediately delete your account."_s,
                u"点击提交删除申请。客服将通过 help@example.com 跟进。我们会保留审计记录，不会立即删除账户。"_s);
        addText("deletionRequestRecorded",
                [](const AppLocalizations& l) { return l.deletionRequestRecorded(address); },
                u"We recorded your deletion request. Support will follow up at help@example.com."_s,
                u"已记录您的删除申请。客服将通过 help@example.com 跟进。"_s);
        addText("couldNotSubmitDeletionRequest",
                [](const AppLocalizations& l) { return l.couldNotSubmitDeletionRequest(failure); },
                u"Could not submit the deletion request: Exception: timeout"_s,
                u"提交删除申请失败: Exception: timeout"_s);
        addText("savedTo",
                [](const AppLocalizations& l) { return l.savedTo(u"/home/u/Downloads/x.json"_s); },
                u"Saved to /home/u/Downloads/x.json"_s, u"已保存到 /home/u/Downloads/x.json"_s);
        addText("couldNotExportData",
                [](const AppLocalizations& l) { return l.couldNotExportData(failure); },
                u"Could not export your data: Exception: timeout"_s, u"导出失败: Exception: timeout"_s);
        addText("emailSupportOrOpenTicket",
                [](const AppLocalizations& l) { return l.emailSupportOrOpenTicket(address); },
                u"Email help@example.com or open a ticket after you sign in."_s,
                u"可发邮件至 help@example.com，登录后也可提交工单。"_s);
        addText("ticketSent", [](const AppLocalizations& l) { return l.ticketSent(address); },
                u"Ticket sent. We will follow up at help@example.com."_s,
                u"工单已提交。客服将通过 help@example.com 跟进。"_s);
        addText("couldNotSendTicket",
                [](const AppLocalizations& l) { return l.couldNotSendTicket(failure); },
                u"Could not send the ticket: Exception: timeout"_s, u"提交工单失败: Exception: timeout"_s);
        // The argument, a message passed in by the caller, is appended after the fixed wording
        // here and in the next row.
        addText("networkError", [](const AppLocalizations& l) { return l.networkError(u"Host not found"_s); },
                u"Network error: Host not found"_s, u"网络连接失败: Host not found"_s);
        addText("credentialStoreUnavailable",
                [](const AppLocalizations& l) { return l.credentialStoreUnavailable(u"no bus"_s); },
                u"The system credential store is not available, so the sign-in cannot be kept. (no bus)"_s,
                u"无法使用系统凭据存储，登录状态无法保存。(no bus)"_s);
    }
    void textsWithValues() { compareBothVersions(); }

    void catalogueOfTheMarket()
    {
        // forMarket maps us to the English catalogue and cn to the Chinese one.
        QVERIFY(dynamic_cast<const AppLocalizationsEn*>(&AppLocalizations::forMarket(AppMarket::us)));
        QVERIFY(dynamic_cast<const AppLocalizationsZh*>(&AppLocalizations::forMarket(AppMarket::cn)));
    }

    // Only the language part decides. Region, script and a POSIX encoding suffix are ignored,
    // either _ or - separates the parts, and letter case does not matter. The three-letter codes
    // eng, zho and chi count as en and zh.
    void versionByLanguage_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("version");
        QTest::newRow("en") << u"en"_s << u"en"_s;
        QTest::newRow("en_GB") << u"en_GB"_s << u"en"_s;
        QTest::newRow("en-US tag") << u"en-US"_s << u"en"_s;
        QTest::newRow("three-letter eng") << u"eng"_s << u"en"_s;
        QTest::newRow("zh") << u"zh"_s << u"zh"_s;
        QTest::newRow("zh_CN") << u"zh_CN"_s << u"zh"_s;
        QTest::newRow("traditional script") << u"zh_Hant_TW"_s << u"zh"_s;
        QTest::newRow("Taiwan tag") << u"zh-TW"_s << u"zh"_s;
        QTest::newRow("Hong Kong") << u"zh_HK"_s << u"zh"_s;
        QTest::newRow("POSIX name") << u"zh_CN.UTF-8"_s << u"zh"_s;
        QTest::newRow("upper case") << u"ZH_cn"_s << u"zh"_s;
        QTest::newRow("three-letter zho") << u"zho"_s << u"zh"_s;
        QTest::newRow("three-letter chi") << u"chi"_s << u"zh"_s;
    }
    void versionByLanguage()
    {
        QFETCH(QString, localeName);
        QFETCH(QString, version);
        QCOMPARE(versionOf(localeName), version);
    }

    // Every other language fails, including the deprecated codes iw and in, the C locale and an
    // empty name.
    void otherLanguagesAreAnError_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::newRow("French") << u"fr_FR"_s;
        QTest::newRow("Japanese") << u"ja"_s;
        QTest::newRow("deprecated Hebrew") << u"iw"_s;
        QTest::newRow("deprecated Indonesian") << u"in_ID"_s;
        QTest::newRow("C") << u"C"_s;
        QTest::newRow("empty") << QString();
    }
    void otherLanguagesAreAnError()
    {
        QFETCH(QString, localeName);
        try {
            lookupAppLocalizations(localeName);
            // Reached only if the lookup returned a catalogue for a name that should have none.
            QFAIL("no error for an unsupported language");
        } catch (const std::invalid_argument& error) {
            // The message quotes the name as given, so the empty row expects a pair of empty
            // quotes.
            QCOMPARE(QString::fromUtf8(error.what()),
                     u"Unsupported locale \"%1\": the interface texts exist in English (en) and Chinese (zh) only"_s
                         .arg(localeName));
        }
    }

    // Compares addresses, not texts. Names resolving to the same language must yield the identical
    // catalogue object.
    void eachVersionExistsOnce()
    {
        QCOMPARE(&lookupAppLocalizations(u"zh_TW"_s), &lookupAppLocalizations(u"zh"_s));
        QCOMPARE(&lookupAppLocalizations(u"en_US"_s), &lookupAppLocalizations(u"en"_s));
    }

private:
    // Looks up each catalogue by its base language name and applies the row's accessor to both. It
    // must be called from a test function whose _data table declared text, english and chinese.
    static void compareBothVersions()
    {
        QFETCH(Text, text);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        // en and zh are the base names that versionByLanguage shows resolving to the two
        // catalogues.
        QCOMPARE(text(lookupAppLocalizations(u"en"_s)), english);
        QCOMPARE(text(lookupAppLocalizations(u"zh"_s)), chinese);
    }
};

QTEST_APPLESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
