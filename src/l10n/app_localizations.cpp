#include "l10n/app_localizations.h"

#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_zh.h"

#include <QLocale>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

QString number(int value)
{
    return QString::number(value);
}

// "zh" from "zh_Hant_TW", "zh-TW", "zh_CN.UTF-8" or "en_US@euro".
QString languageSubtag(const QString& localeName)
{
    static const QRegularExpression separator(u"[-_.@]"_s);
    return localeName.left(localeName.indexOf(separator)).toLower();
}

} // namespace

const AppLocalizations& lookupAppLocalizations(const QString& localeName)
{
    static const AppLocalizationsEn english;
    static const AppLocalizationsZh chinese;
    // Qt's ISO 639 tables know the deprecated codes (iw, in, ji, mo) and the three-letter ones.
    switch (QLocale::codeToLanguage(languageSubtag(localeName))) {
    case QLocale::English:
        return english;
    case QLocale::Chinese:
        return chinese;
    default:
        throw std::invalid_argument(
            u"Unsupported locale \"%1\": the interface texts exist in English (en) and Chinese (zh) only"_s
                .arg(localeName)
                .toStdString());
    }
}

const AppLocalizations& AppLocalizations::of(const QWidget& widget)
{
    return lookupAppLocalizations(widget.locale().name());
}

QString AppLocalizations::pick(const QString& english, const QString& chinese) const
{
    return _language == Language::zh ? chinese : english;
}

// Main shell and first-run guide

QString AppLocalizations::translate() const { return pick(u"Translate"_s, u"翻译"_s); }
QString AppLocalizations::learn() const { return pick(u"Learn"_s, u"学习"_s); }
QString AppLocalizations::onboardingTitle() const
{
    return pick(u"Learn Simplified Chinese from what you see"_s, u"从真实中文内容学习简体中文"_s);
}
QString AppLocalizations::onboardingBody() const
{
    return pick(u"Use screenshot translate on Chinese subtitles, pages, and PDFs. Save words and review them later."_s,
                u"用截图翻译理解影视字幕、网页和 PDF 中的中文，收藏生词并复习。"_s);
}
QString AppLocalizations::gotIt() const { return pick(u"Got it"_s, u"知道了"_s); }
QString AppLocalizations::screenshotShortcutLabel(const QString& shortcut) const
{
    return pick(u"Screenshot shortcut: "_s + shortcut, u"截图快捷键："_s + shortcut);
}

// Capture and translate

QString AppLocalizations::cancel() const { return pick(u"Cancel"_s, u"取消"_s); }
QString AppLocalizations::translationComplete() const
{
    return pick(u"Translation complete"_s, u"翻译完成"_s);
}
QString AppLocalizations::signInRequiredOrExpired() const
{
    return pick(u"Sign in required or session expired"_s, u"未登录或登录已过期"_s);
}
QString AppLocalizations::signInRequired() const { return pick(u"Sign in required"_s, u"需要登录"_s); }
QString AppLocalizations::signInPrompt() const
{
    return pick(u"Translation requires an account. Sign in now?"_s,
                u"翻译功能需要登录后才能使用。是否现在前往登录？"_s);
}
QString AppLocalizations::goToSignIn() const { return pick(u"Sign in"_s, u"去登录"_s); }
QString AppLocalizations::clipboardEmpty() const
{
    return pick(u"Clipboard is empty or not text"_s, u"剪贴板为空或不是文本"_s);
}
QString AppLocalizations::translatingClipboard() const
{
    return pick(u"Translating clipboard..."_s, u"正在翻译剪贴板内容..."_s);
}
QString AppLocalizations::readingClipboard() const
{
    return pick(u"Reading clipboard..."_s, u"正在读取剪贴板..."_s);
}
QString AppLocalizations::screenshotCancelled() const
{
    return pick(u"Screenshot cancelled"_s, u"截图取消"_s);
}
QString AppLocalizations::screenshotCapturedTranslating() const
{
    return pick(u"Screenshot captured. Translating..."_s, u"截图成功！正在翻译..."_s);
}
QString AppLocalizations::capturingScreenshot() const
{
    return pick(u"Capturing screenshot..."_s, u"正在截屏..."_s);
}
QString AppLocalizations::shortcutsReady(const QString& screenshotShortcut,
                                         const QString& clipboardShortcut) const
{
    return pick(u"Shortcuts ready\nScreenshot: "_s + screenshotShortcut + u"\nClipboard: "_s
                    + clipboardShortcut,
                u"快捷键已就绪\n截图: "_s + screenshotShortcut + u"\n划词: "_s + clipboardShortcut);
}
QString AppLocalizations::notEnoughCreditsToTranslate(const QString& creditName) const
{
    return pick(u"Not enough "_s + creditName + u" to translate"_s,
                creditName + u"余额不足，无法翻译"_s);
}
QString AppLocalizations::translationFailed(const QString& error) const
{
    return pick(u"Translation failed: "_s + error, u"翻译遇到问题: "_s + error);
}
QString AppLocalizations::requestFailed(const QString& error) const
{
    return pick(u"Request failed: "_s + error, u"请求异常: "_s + error);
}
QString AppLocalizations::captureError(const QString& error) const
{
    return pick(u"Error: "_s + error, u"出错: "_s + error);
}

// Result view and phrase splitting

QString AppLocalizations::pinyin() const { return pick(u"Pinyin"_s, u"拼音"_s); }
QString AppLocalizations::ipa() const { return pick(u"IPA"_s, u"音标"_s); }
QString AppLocalizations::saveToVocabulary() const
{
    return pick(u"Save to vocabulary"_s, u"加入生词本"_s);
}
QString AppLocalizations::exampleLabel() const { return pick(u"Example:"_s, u"例句:"_s); }
QString AppLocalizations::alreadySplit() const { return pick(u"Already split"_s, u"已拆分"_s); }
QString AppLocalizations::splitPhraseTooltip() const
{
    return pick(u"Split the phrase and translate each word"_s, u"拆分词组并翻译每个单词"_s);
}
QString AppLocalizations::wordsAlreadyInResult() const
{
    return pick(u"Those words are already in the result"_s, u"该词组的单词已在翻译结果中"_s);
}
QString AppLocalizations::signInToUseVocabulary() const
{
    return pick(u"Sign in to use vocabulary"_s, u"请先登录再使用生词本功能"_s);
}
QString AppLocalizations::addedToVocabulary(const QString& word) const
{
    const QString quoted = u'"' + word + u'"';
    return pick(u"Added "_s + quoted + u" to vocabulary"_s, u"已添加 "_s + quoted + u" 到生词本"_s);
}
QString AppLocalizations::couldNotSaveWord(const QString& error) const
{
    return pick(u"Could not save word: "_s + error, u"添加生词失败: "_s + error);
}
QString AppLocalizations::couldNotSplit(const QString& error) const
{
    return pick(u"Could not split: "_s + error, u"拆分翻译失败: "_s + error);
}

// Translate page

QString AppLocalizations::aboutQuelm() const { return pick(u"About Quelm"_s, u"关于青岚"_s); }
QString AppLocalizations::englishLearning() const { return pick(u"English learning"_s, u"英语学习"_s); }
QString AppLocalizations::englishLearningDescription() const
{
    return pick(u"Practice vocabulary, writing, reading, listening, and speaking by topic."_s,
                u"按主题练习词汇、写作、阅读、听力与口语。点击前往学习页。"_s);
}
QString AppLocalizations::dictionary() const { return pick(u"Dictionary"_s, u"青岚词典"_s); }
QString AppLocalizations::localTranslationHistory() const
{
    return pick(u"Local translation history"_s, u"本地翻译历史"_s);
}
QString AppLocalizations::vocabulary() const { return pick(u"Vocabulary"_s, u"生词本"_s); }
QString AppLocalizations::settings() const { return pick(u"Settings"_s, u"设置"_s); }
QString AppLocalizations::ready() const { return pick(u"Ready"_s, u"等待指令"_s); }
QString AppLocalizations::screenshotPreview() const
{
    return pick(u"Screenshot preview"_s, u"截图预览"_s);
}
QString AppLocalizations::howItWorks() const { return pick(u"How it works"_s, u"功能指引"_s); }
QString AppLocalizations::screenshotTranslate() const
{
    return pick(u"Screenshot translate"_s, u"截图翻译"_s);
}
QString AppLocalizations::screenshotTranslateDescription() const
{
    return pick(u"Press the shortcut, then select any screen area."_s,
                u"按下快捷键后框选屏幕任意区域进行翻译。"_s);
}
QString AppLocalizations::clipboardTranslate() const
{
    return pick(u"Clipboard translate"_s, u"划词翻译"_s);
}
QString AppLocalizations::clipboardTranslateDescription() const
{
    return pick(u"Copy text, then press the shortcut to translate it."_s,
                u"选中文本并复制后，按下快捷键即可翻译剪贴板内容。"_s);
}
QString AppLocalizations::vocabularyDescription() const
{
    return pick(u"Tap the bookmark on a result to save words for review."_s,
                u"在翻译结果中点击书签图标，随时复习生词。"_s);
}
QString AppLocalizations::learnFromRealChinese() const
{
    return pick(u"Learn from real Chinese"_s, u"从真实中文学习"_s);
}
QString AppLocalizations::learnFromRealChineseDescription() const
{
    return pick(u"Capture Simplified Chinese from videos, pages, and PDFs, then save words to review."_s,
                u"截取影视字幕、网页和 PDF 中的简体中文，理解后收藏生词并复习。"_s);
}
QString AppLocalizations::translationHeading() const { return pick(u"Translation"_s, u"翻译结果"_s); }
QString AppLocalizations::phrases() const { return pick(u"Phrases"_s, u"短语 / 词组"_s); }
QString AppLocalizations::words() const { return pick(u"Words"_s, u"单词"_s); }
QString AppLocalizations::account() const { return pick(u"Account"_s, u"个人中心"_s); }
QString AppLocalizations::emailSignIn() const { return pick(u"Email sign in"_s, u"邮箱登录"_s); }
QString AppLocalizations::pressShortcutToStart(const QString& shortcut) const
{
    return pick(u"Press "_s + shortcut + u" to start"_s, u"按下 "_s + shortcut + u" 开始"_s);
}
QString AppLocalizations::resultError(const QString& error) const
{
    return pick(u"Error: "_s + error, u"错误: "_s + error);
}
QString AppLocalizations::openNavigationMenu() const
{
    return pick(u"Open navigation menu"_s, u"打开导航菜单"_s);
}

// Update dialog

QString AppLocalizations::updateDefaultNotes() const
{
    return pick(u"Includes important fixes and improvements."_s, u"包含重要的修复和优化。"_s);
}
QString AppLocalizations::updateAvailable() const
{
    return pick(u"Update available"_s, u"发现新版本"_s);
}
QString AppLocalizations::whatsNew() const { return pick(u"What's new"_s, u"更新内容："_s); }
QString AppLocalizations::updateRequiredWarning() const
{
    return pick(u"This update is required. The app will quit if you skip it."_s,
                u"此为必须安装的重要更新，为了保证软件正常运行，请立即更新。\n暂不更新程序将退出。"_s);
}
QString AppLocalizations::quit() const { return pick(u"Quit"_s, u"退出程序"_s); }
QString AppLocalizations::updateNow() const { return pick(u"Update now"_s, u"立即更新"_s); }
QString AppLocalizations::updateDownloadFailed() const
{
    return pick(u"Couldn't download the update. Please try again."_s, u"下载更新失败，请稍后重试。"_s);
}
QString AppLocalizations::downloadingUpdate() const
{
    return pick(u"Downloading update…"_s, u"正在下载更新…"_s);
}
QString AppLocalizations::latestVersion(const QString& version) const
{
    return pick(u"Latest version "_s + version, u"最新版本 "_s + version);
}

// History list and detail

QString AppLocalizations::translationDetail() const
{
    return pick(u"Translation detail"_s, u"翻译详情"_s);
}
QString AppLocalizations::cloudTranslationHistory() const
{
    return pick(u"Cloud translation history"_s, u"云端翻译历史"_s);
}
QString AppLocalizations::searchHistoryHint() const
{
    return pick(u"Search history..."_s, u"搜索历史记录..."_s);
}
QString AppLocalizations::noHistoryYet() const { return pick(u"No history yet"_s, u"暂无历史记录"_s); }
QString AppLocalizations::tapForDetails() const { return pick(u"Tap for details"_s, u"点击查看详情"_s); }
QString AppLocalizations::deleteTooltip() const { return pick(u"Delete"_s, u"删除"_s); }
QString AppLocalizations::couldNotLoadCloudHistory(const QString& error) const
{
    return pick(u"Could not load cloud history: "_s + error + u". Showing local records."_s,
                u"无法获取云端历史: "_s + error + u"，已切换至本地记录"_s);
}

// Vocabulary book

QString AppLocalizations::vocabularyCloud() const
{
    return pick(u"Vocabulary (cloud)"_s, u"生词本 (云端)"_s);
}
QString AppLocalizations::noSavedWordsYet() const
{
    return pick(u"No saved words yet"_s, u"生词本为空"_s);
}
QString AppLocalizations::couldNotLoadVocabulary(const QString& error) const
{
    return pick(u"Could not load vocabulary: "_s + error, u"加载失败: "_s + error);
}
QString AppLocalizations::reviewStage(int stage) const
{
    return pick(u"Review stage: "_s + number(stage), u"复习阶段: "_s + number(stage));
}
QString AppLocalizations::couldNotDelete(const QString& error) const
{
    return pick(u"Could not delete: "_s + error, u"删除失败: "_s + error);
}

// Credit prompts

QString AppLocalizations::getCredits() const { return pick(u"Get credits"_s, u"前往充值"_s); }
QString AppLocalizations::notEnoughCredits(const QString& creditName) const
{
    return pick(u"Not enough "_s + creditName, creditName + u"余额不足"_s);
}
QString AppLocalizations::insufficientCreditsMessage(int required, int balance,
                                                     const QString& creditName) const
{
    return pick(u"This action needs "_s + number(required) + u' ' + creditName
                    + u". Your balance is "_s + number(balance) + u' ' + creditName
                    + u". Add credits from your profile to continue."_s,
                u"本次操作需要 "_s + number(required) + u' ' + creditName + u"，您的当前余额为 "_s
                    + number(balance) + u' ' + creditName
                    + u"。\n请前往个人中心充值或开通会员以继续使用。"_s);
}
QString AppLocalizations::creditCost(int amount, const QString& creditName) const
{
    return pick(u"Uses "_s + number(amount) + u' ' + creditName,
                u"消耗 "_s + number(amount) + u" 点"_s + creditName);
}

// Dictionary

QString AppLocalizations::dictionaryChineseHint() const
{
    return pick(u"Enter a Chinese word or sentence..."_s, u"输入中文单词或句子..."_s);
}
QString AppLocalizations::dictionaryEmptyState() const
{
    return pick(u"Enter Simplified Chinese or English to translate"_s, u"输入英文或中文，立即翻译"_s);
}

// E-mail sign-in and registration

QString AppLocalizations::welcomeBack() const { return pick(u"Welcome back"_s, u"欢迎回来"_s); }
QString AppLocalizations::createAnAccount() const
{
    return pick(u"Create an account"_s, u"创建账号"_s);
}
QString AppLocalizations::signInToContinue() const
{
    return pick(u"Sign in to continue"_s, u"登录您的账号以继续"_s);
}
QString AppLocalizations::createAccountToStartLearning() const
{
    return pick(u"Create an account to start learning"_s, u"注册一个新账号，开启体验"_s);
}
QString AppLocalizations::email() const { return pick(u"Email"_s, u"邮箱"_s); }
QString AppLocalizations::password() const { return pick(u"Password"_s, u"密码"_s); }
QString AppLocalizations::nicknameOptional() const
{
    return pick(u"Nickname (optional)"_s, u"昵称 (可选)"_s);
}
QString AppLocalizations::signIn() const { return pick(u"Sign in"_s, u"登录"_s); }
QString AppLocalizations::createAccount() const { return pick(u"Create account"_s, u"注册"_s); }
QString AppLocalizations::noAccountRegister() const
{
    return pick(u"No account? Register"_s, u"没有账号？去注册"_s);
}
QString AppLocalizations::haveAccountSignIn() const
{
    return pick(u"Have an account? Sign in"_s, u"已有账号？去登录"_s);
}
QString AppLocalizations::forgotPassword() const
{
    return pick(u"Forgot password?"_s, u"忘记密码？"_s);
}
QString AppLocalizations::signedIn() const { return pick(u"Signed in"_s, u"登录成功"_s); }
QString AppLocalizations::accountCreated() const { return pick(u"Account created"_s, u"注册成功"_s); }
QString AppLocalizations::emailAndPasswordRequired() const
{
    return pick(u"Email and password are required"_s, u"邮箱和密码不能为空"_s);
}

// Password reset

QString AppLocalizations::resetPasswordTitle() const
{
    return pick(u"Reset password"_s, u"找回密码"_s);
}
QString AppLocalizations::resetPasswordIntro() const
{
    return pick(u"Enter your account email to get a verification code"_s,
                u"输入您的注册邮箱以获取验证码"_s);
}
QString AppLocalizations::accountEmail() const { return pick(u"Account email"_s, u"注册邮箱"_s); }
QString AppLocalizations::verificationCode() const
{
    return pick(u"Verification code"_s, u"验证码"_s);
}
QString AppLocalizations::sendCode() const { return pick(u"Send"_s, u"获取"_s); }
QString AppLocalizations::newPasswordHint() const
{
    return pick(u"New password (at least 6 characters)"_s, u"新密码 (至少6位)"_s);
}
QString AppLocalizations::resetPasswordButton() const
{
    return pick(u"Reset password"_s, u"确认重置"_s);
}
QString AppLocalizations::passwordResetDone() const
{
    return pick(u"Password reset. Please sign in again."_s, u"密码重置成功，请重新登录"_s);
}
QString AppLocalizations::passwordTooShort() const
{
    return pick(u"Password must be at least 6 characters"_s, u"密码长度不能少于6位"_s);
}
QString AppLocalizations::fillAllRequiredFields() const
{
    return pick(u"Please fill in all required fields"_s, u"请填写所有必填项"_s);
}
QString AppLocalizations::codeSent() const
{
    return pick(u"Code sent. Check your email."_s, u"验证码已发送，请检查邮箱"_s);
}
QString AppLocalizations::enterYourEmail() const
{
    return pick(u"Please enter your email"_s, u"请输入邮箱地址"_s);
}
QString AppLocalizations::secondsLeft(int seconds) const
{
    return pick(number(seconds) + u's', number(seconds) + u"秒"_s);
}

// Profile

QString AppLocalizations::plansAndUsage() const
{
    return pick(u"Plans and usage"_s, u"会员与扣费说明"_s);
}
QString AppLocalizations::creditHistory() const { return pick(u"Credit history"_s, u"积分流水"_s); }
QString AppLocalizations::notSignedIn() const { return pick(u"Not signed in"_s, u"尚未登录"_s); }
QString AppLocalizations::signOut() const { return pick(u"Sign out"_s, u"退出登录"_s); }
QString AppLocalizations::creditHistorySubtitle() const
{
    return pick(u"See bonuses, translations, and refunds."_s, u"查看赠送、翻译消耗与退还记录。"_s);
}
QString AppLocalizations::plansAndUsageSubtitle() const
{
    return pick(u"See usage rules and how to buy a plan"_s, u"查看扣费规则及开通会员"_s);
}
QString AppLocalizations::balance() const { return pick(u"Balance"_s, u"当前余额"_s); }
QString AppLocalizations::plan() const { return pick(u"Plan"_s, u"订阅计划"_s); }
QString AppLocalizations::expires() const { return pick(u"Expires"_s, u"到期时间"_s); }
QString AppLocalizations::noEmailOnAccount() const
{
    return pick(u"No email on this account"_s, u"未绑定邮箱"_s);
}
QString AppLocalizations::myCredits(const QString& creditName) const
{
    return pick(u"My "_s + creditName, u"我的"_s + creditName + u" (积分资产)"_s);
}
QString AppLocalizations::creditExplanation(const QString& creditName) const
{
    return pick(creditName + u" is the compute balance used for AI translation and learning."_s,
                creditName + u"是本平台的算力代币，用于支付翻译和学习功能消耗的 AI 算力"_s);
}

// Credit ledger

QString AppLocalizations::noCreditActivity() const
{
    return pick(u"No credit activity yet."_s, u"暂无积分变动。"_s);
}
QString AppLocalizations::couldNotLoadCreditHistory(const QString& error) const
{
    return pick(u"Could not load credit history: "_s + error, u"无法加载积分流水: "_s + error);
}

// Plans and checkout

QString AppLocalizations::contactSupport() const { return pick(u"Contact support"_s, u"联系客服"_s); }
QString AppLocalizations::howBillingWorks() const
{
    return pick(u"How billing works"_s, u"计费提示"_s);
}
QString AppLocalizations::plans() const { return pick(u"Plans"_s, u"会员版本介绍"_s); }
QString AppLocalizations::freePlan() const { return pick(u"Free"_s, u"基础版 (免费)"_s); }
QString AppLocalizations::howToBuy() const { return pick(u"How to buy"_s, u"如何充值或开通会员？"_s); }
QString AppLocalizations::payPalInstructions() const
{
    return pick(u"Choose a plan to open PayPal Checkout securely in your browser. Your balance updates only after PayPal confirms payment."_s,
                u"请选择套餐，在系统浏览器中安全打开 PayPal 结账。只有 PayPal 确认付款后才会更新余额。"_s);
}
QString AppLocalizations::addSupportOnWeChat() const
{
    return pick(u"Add customer support on WeChat"_s, u"添加客服微信人工办理"_s);
}
QString AppLocalizations::weChatId(const QString& id) const
{
    return pick(u"WeChat ID: "_s + id, u"微信号: "_s + id);
}
QString AppLocalizations::usage() const { return pick(u"Usage"_s, u"扣费规则"_s); }
QString AppLocalizations::standardTranslation() const
{
    return pick(u"Standard translation"_s, u"标准翻译"_s);
}
QString AppLocalizations::highDetailTranslation() const
{
    return pick(u"High-detail translation"_s, u"高精度翻译"_s);
}
QString AppLocalizations::learning() const { return pick(u"Learning"_s, u"学习功能"_s); }
QString AppLocalizations::openingPayPal() const
{
    return pick(u"Opening PayPal…"_s, u"正在打开 PayPal…"_s);
}
QString AppLocalizations::buyWithPayPal() const
{
    return pick(u"Buy with PayPal"_s, u"使用 PayPal 购买"_s);
}
QString AppLocalizations::billingNote(const QString& creditName, int standardCost,
                                      int highDetailCost) const
{
    return pick(u"This app uses "_s + creditName
                    + u" to pay for AI translation and learning. A standard translation uses "_s
                    + number(standardCost) + u" credits. A high-detail translation uses "_s
                    + number(highDetailCost) + u" credits. Learning prices are listed below."_s,
                u"本平台使用 "_s + creditName + u" 支付翻译和学习的 AI 消耗。标准翻译每次 "_s
                    + number(standardCost) + u" 点，高精度翻译每次 "_s + number(highDetailCost)
                    + u" 点。学习功能按下方分档计费。"_s);
}
QString AppLocalizations::freePlanDescription(int registerGift, const QString& creditName,
                                              int dailyGift) const
{
    return pick(u"New accounts receive "_s + number(registerGift) + u' ' + creditName
                    + u". The first login each day adds "_s + number(dailyGift) + u" more."_s,
                u"新用户注册即送 "_s + number(registerGift) + u" 点"_s + creditName
                    + u" (平台算力积分)；每日首次登录自动发放 "_s + number(dailyGift)
                    + u" 点。适合轻度体验用户。"_s);
}
QString AppLocalizations::paidPlanDescription(int creditsGranted, const QString& creditName) const
{
    return pick(u"Purchasing this plan adds "_s + number(creditsGranted) + u' ' + creditName
                    + u" and 30 days of access."_s,
                u"开通或续费后，立即发放 "_s + number(creditsGranted) + u" 点"_s + creditName
                    + u" (算力积分)。提供长达 30 天的标准服务。"_s);
}
QString AppLocalizations::priceUsdPer30Days(double priceUsd) const
{
    const QString price = u'$' + QString::number(priceUsd, 'f', 2);
    return pick(price + u" / 30 days"_s, price + u" / 30 天"_s);
}
QString AppLocalizations::priceRmbPerMonth(double priceRmb) const
{
    const QString price = u"¥"_s + QString::number(std::llround(priceRmb));
    return pick(price + u" / month"_s, price + u" / 月"_s);
}
QString AppLocalizations::manualPaymentInstruction(const QString& creditName) const
{
    return pick(u"After paying, send your account email so we can add "_s + creditName
                    + u" or activate your plan."_s,
                u"付款后请提供您的账号邮箱，我们将立即为您下发"_s + creditName
                    + u"或开通对应会员权益。"_s);
}
QString AppLocalizations::standardTranslationUsage(int cost, const QString& creditName) const
{
    return pick(u"Screenshot or clipboard translation.\nUses "_s + number(cost) + u' ' + creditName
                    + u" each time."_s,
                u"普通难度的图文翻译或划词翻译。\n每次消耗 "_s + number(cost) + u" 点"_s
                    + creditName + u"。"_s);
}
QString AppLocalizations::highDetailTranslationUsage(int cost, const QString& creditName) const
{
    return pick(u"Richer definitions, pinyin or phonetics, and examples.\nUses "_s + number(cost)
                    + u' ' + creditName + u" each time."_s,
                u"调用更强大的算力，提供更精准的释义、词性及例句等详情。\n每次消耗 "_s
                    + number(cost) + u" 点"_s + creditName + u"。"_s);
}
QString AppLocalizations::learningUsage(const LearningUsageCosts& costs,
                                        const QString& creditName) const
{
    const QString light = number(costs.light);
    const QString heavy = number(costs.heavy);
    return pick(u"Dictionary lookup, writing prompts, and a speaking opener each use "_s + light
                    + u' ' + creditName + u". Each speaking turn uses "_s + number(costs.turn)
                    + u". A speaking score uses "_s + heavy + u". Reading and listening each use "_s
                    + number(costs.passage) + u". Word lists: up to 10 words "_s + light
                    + u", 11–25 words "_s + heavy + u", 26–50 words "_s + number(costs.wordsMedium)
                    + u", 51–100 words "_s + number(costs.wordsLong)
                    + u". Essay feedback follows length: up to 200 words "_s
                    + number(costs.essayShort) + u", 201–800 words "_s + heavy
                    + u", 801–2000 words "_s + number(costs.essayLong) + u", and longer essays "_s
                    + number(costs.essayMax) + u'.',
                u"词典、写作出题和口语开场各 "_s + light + u" 点"_s + creditName
                    + u"。口语每一轮 "_s + number(costs.turn) + u" 点，口语评分 "_s + heavy
                    + u" 点。阅读和听力各 "_s + number(costs.passage)
                    + u" 点。词表：10 词及以内 "_s + light + u" 点，11–25 词 "_s + heavy
                    + u" 点，26–50 词 "_s + number(costs.wordsMedium) + u" 点，51–100 词 "_s
                    + number(costs.wordsLong) + u" 点。作文批改按实际字数：200 词及以内 "_s
                    + number(costs.essayShort) + u" 点，201–800 词 "_s + heavy
                    + u" 点，801–2000 词 "_s + number(costs.essayLong) + u" 点，更长 "_s
                    + number(costs.essayMax) + u" 点。"_s);
}
QString AppLocalizations::dictionaryOnlyUsage(int cost, const QString& creditName) const
{
    return pick(u"Each dictionary lookup uses "_s + number(cost) + u' ' + creditName + u'.',
                u"词典查询每次消耗 "_s + number(cost) + u" 点"_s + creditName + u"。"_s);
}
QString AppLocalizations::refundNote(const QString& creditName) const
{
    return pick(u"If a translation or learning request fails because of a network or server error, the prepaid "_s
                    + creditName
                    + u" is refunded automatically. A reading or listening passage that was already created is not refunded when only the quiz fails."_s,
                u"如果因为网络超时、服务器异常或生成失败导致翻译或学习请求未成功，系统将自动全额退还预扣的"_s
                    + creditName + u"。阅读和听力在正文已生成、仅题目失败时不退还。"_s);
}
QString AppLocalizations::couldNotStartPayPalCheckout(const QString& error) const
{
    return pick(u"Could not start PayPal checkout: "_s + error, u"无法发起 PayPal 结账："_s + error);
}

// Settings

QString AppLocalizations::legal() const { return pick(u"Legal"_s, u"法律信息"_s); }
QString AppLocalizations::shortcuts() const { return pick(u"Shortcuts"_s, u"快捷键设置"_s); }
QString AppLocalizations::wordFilter() const { return pick(u"Word filter"_s, u"单词过滤"_s); }
QString AppLocalizations::translateFullSelection() const
{
    return pick(u"Translate the full selection"_s, u"对选中内容进行全量翻译"_s);
}
QString AppLocalizations::translateAllWords() const
{
    return pick(u"Translate all words"_s, u"翻译所有单词"_s);
}
QString AppLocalizations::skipChineseParticles() const
{
    return pick(u"Skip Chinese particles such as 的, 了, 是"_s, u"过滤中文虚词，如「的、了、是」"_s);
}
QString AppLocalizations::skipEnglishStopwords() const
{
    return pick(u"Skip English stopwords such as a, the, an"_s, u"如 a, the, an 等，节省大模型费用"_s);
}
QString AppLocalizations::skipCommonWords() const
{
    return pick(u"Skip common words"_s, u"过滤简单单词"_s);
}
QString AppLocalizations::translationDetailLevel() const
{
    return pick(u"Translation detail"_s, u"翻译详细程度"_s);
}
QString AppLocalizations::basicTranslation() const
{
    return pick(u"Basic translation"_s, u"仅基础翻译"_s);
}
QString AppLocalizations::pinyinAndPartOfSpeech() const
{
    return pick(u"Pinyin and part of speech"_s, u"音标和词性"_s);
}
QString AppLocalizations::pinyinPartOfSpeechAndExamples() const
{
    return pick(u"Pinyin, part of speech, and examples"_s, u"音标、词性和例句"_s);
}
QString AppLocalizations::downloadMyData() const
{
    return pick(u"Download my data"_s, u"导出我的数据"_s);
}
QString AppLocalizations::downloadMyDataSubtitle() const
{
    return pick(u"Save a JSON copy of your account, history, vocabulary, credits, and orders."_s,
                u"将账号、翻译历史、生词、积分流水和订单保存为 JSON 文件。"_s);
}
QString AppLocalizations::downloadMyDataSignedOut() const
{
    return pick(u"Sign in to download a copy of your account and learning data."_s,
                u"请先登录后再导出账户和学习数据。"_s);
}
QString AppLocalizations::requestDataDeletion() const
{
    return pick(u"Request data deletion"_s, u"申请删除数据"_s);
}
QString AppLocalizations::requestDataDeletionSignedOut() const
{
    return pick(u"Sign in to request deletion of your account and learning data."_s,
                u"请先登录后再申请删除账户和学习数据。"_s);
}
QString AppLocalizations::loading() const { return pick(u"Loading..."_s, u"加载中..."_s); }
QString AppLocalizations::change() const { return pick(u"Change"_s, u"修改"_s); }
QString AppLocalizations::recordScreenshotShortcut() const
{
    return pick(u"Record screenshot shortcut"_s, u"录制截图快捷键"_s);
}
QString AppLocalizations::recordClipboardShortcut() const
{
    return pick(u"Record clipboard shortcut"_s, u"录制划词快捷键"_s);
}
QString AppLocalizations::pressShortcutYouWant() const
{
    return pick(u"Press the shortcut you want"_s, u"请按下您想要的快捷键组合"_s);
}
QString AppLocalizations::save() const { return pick(u"Save"_s, u"保存"_s); }
QString AppLocalizations::shortcutNotRegistered() const
{
    return pick(u"Could not register the new shortcut. The previous one was kept."_s,
                u"新快捷键注册失败，已保留原快捷键"_s);
}
QString AppLocalizations::shortcutsMustDiffer() const
{
    return pick(u"Screenshot and clipboard shortcuts must be different"_s,
                u"截图快捷键不能与划词快捷键重复"_s);
}
QString AppLocalizations::basicTranslationSubtitle(int cost, const QString& creditName) const
{
    return pick(u"Basic translation (uses "_s + number(cost) + u' ' + creditName + u')',
                u"仅返回基础翻译 (消耗 "_s + number(cost) + u" 点"_s + creditName + u')');
}
QString AppLocalizations::pinyinAndPartOfSpeechSubtitle(int cost, const QString& creditName) const
{
    return pick(u"Includes pinyin and part of speech (uses "_s + number(cost) + u' ' + creditName
                    + u')',
                u"返回音标和词性 (消耗 "_s + number(cost) + u" 点"_s + creditName + u')');
}
QString AppLocalizations::pinyinPartOfSpeechAndExamplesSubtitle(int cost,
                                                                const QString& creditName) const
{
    return pick(u"Includes pinyin, part of speech, and examples (uses "_s + number(cost) + u' '
                    + creditName + u')',
                u"返回音标、词性及例句 (消耗 "_s + number(cost) + u" 点"_s + creditName + u')');
}
QString AppLocalizations::requestDataDeletionSubtitle(const QString& supportAddress) const
{
    return pick(u"Tap to submit a deletion request. Support will follow up at "_s + supportAddress
                    + u". We keep an audit record; this does not immediately delete your account."_s,
                u"点击提交删除申请。客服将通过 "_s + supportAddress
                    + u" 跟进。我们会保留审计记录，不会立即删除账户。"_s);
}

// Privacy export and deletion

QString AppLocalizations::requestDataDeletionQuestion() const
{
    return pick(u"Request data deletion?"_s, u"确认申请删除数据？"_s);
}
QString AppLocalizations::deletionRequestExplanation() const
{
    return pick(u"This records a request for support. It does not immediately delete your account, history, or credits."_s,
                u"这只会记录一条客服申请，不会立刻删除账号、历史或积分。"_s);
}
QString AppLocalizations::submitRequest() const { return pick(u"Submit request"_s, u"提交申请"_s); }
QString AppLocalizations::deletionRequestRecorded(const QString& supportAddress) const
{
    return pick(u"We recorded your deletion request. Support will follow up at "_s + supportAddress
                    + u'.',
                u"已记录您的删除申请。客服将通过 "_s + supportAddress + u" 跟进。"_s);
}
QString AppLocalizations::couldNotSubmitDeletionRequest(const QString& error) const
{
    return pick(u"Could not submit the deletion request: "_s + error, u"提交删除申请失败: "_s + error);
}
QString AppLocalizations::savedTo(const QString& path) const
{
    return pick(u"Saved to "_s + path, u"已保存到 "_s + path);
}
QString AppLocalizations::couldNotExportData(const QString& error) const
{
    return pick(u"Could not export your data: "_s + error, u"导出失败: "_s + error);
}

// Support

QString AppLocalizations::openSupportTicket() const
{
    return pick(u"Open a support ticket"_s, u"提交客服工单"_s);
}
QString AppLocalizations::supportTicketSubtitle() const
{
    return pick(u"Billing, privacy, and technical requests stay on this account so support can follow up."_s,
                u"账单、隐私和技术问题会留在本账号，方便客服跟进。"_s);
}
QString AppLocalizations::supportTicketSignedOut() const
{
    return pick(u"Sign in to open a support ticket."_s, u"请先登录后再提交客服工单。"_s);
}
QString AppLocalizations::billing() const { return pick(u"Billing"_s, u"账单"_s); }
QString AppLocalizations::privacy() const { return pick(u"Privacy"_s, u"隐私"_s); }
QString AppLocalizations::technical() const { return pick(u"Technical"_s, u"技术"_s); }
QString AppLocalizations::other() const { return pick(u"Other"_s, u"其他"_s); }
QString AppLocalizations::subject() const { return pick(u"Subject"_s, u"标题"_s); }
QString AppLocalizations::howCanWeHelp() const { return pick(u"How can we help?"_s, u"请描述您的问题"_s); }
QString AppLocalizations::sendTicket() const { return pick(u"Send ticket"_s, u"发送工单"_s); }
QString AppLocalizations::emailSupportOrOpenTicket(const QString& supportAddress) const
{
    return pick(u"Email "_s + supportAddress + u" or open a ticket after you sign in."_s,
                u"可发邮件至 "_s + supportAddress + u"，登录后也可提交工单。"_s);
}
QString AppLocalizations::ticketSent(const QString& supportAddress) const
{
    return pick(u"Ticket sent. We will follow up at "_s + supportAddress + u'.',
                u"工单已提交。客服将通过 "_s + supportAddress + u" 跟进。"_s);
}
QString AppLocalizations::couldNotSendTicket(const QString& error) const
{
    return pick(u"Could not send the ticket: "_s + error, u"提交工单失败: "_s + error);
}

// About page and policy links

QString AppLocalizations::whyQuelm() const { return pick(u"Why Quelm?"_s, u"为什么叫《青岚》？"_s); }
QString AppLocalizations::aboutParagraph() const
{
    return pick(u"Quelm is a desktop AI companion for learning Simplified Chinese from real-world content. Translate what you see, understand it in English, and turn it into vocabulary you can keep learning."_s,
                u"「青」是远山的颜色，也是“青出于蓝”的青：愿每一次查词和复习，都让你比昨天更进一步。\n\n「岚」是山间的雾气，轻而常在。青岚想做这样一阵山风，安静地陪在你的屏幕旁，把你看到的文字变成真正记得住的语言。"_s);
}
QString AppLocalizations::privacyPolicy() const { return pick(u"Privacy Policy"_s, u"隐私政策"_s); }
QString AppLocalizations::termsOfService() const { return pick(u"Terms of Service"_s, u"服务条款"_s); }
QString AppLocalizations::refundPolicy() const { return pick(u"Refund Policy"_s, u"退款政策"_s); }
QString AppLocalizations::copyrightPolicy() const
{
    return pick(u"Copyright / DMCA"_s, u"版权投诉"_s);
}
