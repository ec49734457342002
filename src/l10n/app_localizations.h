#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Credit costs quoted by the learning usage text of the plans page.
struct LearningUsageCosts {
    int light = 0;
    int turn = 0;
    int heavy = 0;
    int passage = 0;
    int wordsMedium = 0;
    int wordsLong = 0;
    int essayShort = 0;
    int essayLong = 0;
    int essayMax = 0;
};

// The interface texts of the translator, history, vocabulary, update, account, settings and
// support screens, in the interface language the app root installs. Every accessor gives its
// English and Chinese text side by side, so neither version can lack a text. Numbers are
// written in plain decimal; values are joined in where each language puts them.
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;
    Q_DISABLE_COPY_MOVE(AppLocalizations)

    // The catalogue in effect for a widget: the one of its locale, which the app root sets
    // to the market's language.
    static const AppLocalizations& of(const QWidget& widget);

    // Main shell and first-run guide
    QString translate() const;
    QString learn() const;
    QString onboardingTitle() const;
    QString onboardingBody() const;
    QString gotIt() const;
    QString screenshotShortcutLabel(const QString& shortcut) const;

    // Capture and translate
    QString cancel() const;
    QString translationComplete() const;
    QString signInRequiredOrExpired() const;
    QString signInRequired() const;
    QString signInPrompt() const;
    QString goToSignIn() const;
    QString clipboardEmpty() const;
    QString translatingClipboard() const;
    QString readingClipboard() const;
    QString screenshotCancelled() const;
    QString screenshotCapturedTranslating() const;
    QString capturingScreenshot() const;
    QString shortcutsReady(const QString& screenshotShortcut,
                           const QString& clipboardShortcut) const;
    QString notEnoughCreditsToTranslate(const QString& creditName) const;
    QString translationFailed(const QString& error) const;
    QString requestFailed(const QString& error) const;
    QString captureError(const QString& error) const;

    // Result view and phrase splitting
    QString pinyin() const;
    QString ipa() const;
    QString saveToVocabulary() const;
    QString exampleLabel() const;
    QString alreadySplit() const;
    QString splitPhraseTooltip() const;
    QString wordsAlreadyInResult() const;
    QString signInToUseVocabulary() const;
    QString addedToVocabulary(const QString& word) const;
    QString couldNotSaveWord(const QString& error) const;
    QString couldNotSplit(const QString& error) const;

    // Translate page
    QString aboutQuelm() const;
    QString englishLearning() const;
    QString englishLearningDescription() const;
    QString dictionary() const;
    QString localTranslationHistory() const;
    QString vocabulary() const;
    QString settings() const;
    QString ready() const;
    QString screenshotPreview() const;
    QString howItWorks() const;
    QString screenshotTranslate() const;
    QString screenshotTranslateDescription() const;
    QString clipboardTranslate() const;
    QString clipboardTranslateDescription() const;
    QString vocabularyDescription() const;
    QString learnFromRealChinese() const;
    QString learnFromRealChineseDescription() const;
    QString translationHeading() const;
    QString phrases() const;
    QString words() const;
    QString account() const;
    QString emailSignIn() const;
    QString pressShortcutToStart(const QString& shortcut) const;
    QString resultError(const QString& error) const;
    QString openNavigationMenu() const;

    // Update dialog
    QString updateDefaultNotes() const;
    QString updateAvailable() const;
    QString whatsNew() const;
    QString updateRequiredWarning() const;
    QString quit() const;
    QString updateNow() const;
    QString updateDownloadFailed() const;
    QString downloadingUpdate() const;
    QString latestVersion(const QString& version) const;

    // History list and detail
    QString translationDetail() const;
    QString cloudTranslationHistory() const;
    QString searchHistoryHint() const;
    QString noHistoryYet() const;
    QString tapForDetails() const;
    QString deleteTooltip() const;
    QString couldNotLoadCloudHistory(const QString& error) const;

    // Vocabulary book
    QString vocabularyCloud() const;
    QString noSavedWordsYet() const;
    QString couldNotLoadVocabulary(const QString& error) const;
    QString reviewStage(int stage) const;
    QString couldNotDelete(const QString& error) const;

    // Credit prompts
    QString getCredits() const;
    QString notEnoughCredits(const QString& creditName) const;
    QString insufficientCreditsMessage(int required, int balance,
                                       const QString& creditName) const;
    QString creditCost(int amount, const QString& creditName) const;

    // Dictionary
    QString dictionaryChineseHint() const;
    QString dictionaryEmptyState() const;

    // E-mail sign-in and registration
    QString welcomeBack() const;
    QString createAnAccount() const;
    QString signInToContinue() const;
    QString createAccountToStartLearning() const;
    QString email() const;
    QString password() const;
    QString nicknameOptional() const;
    QString signIn() const;
    QString createAccount() const;
    QString noAccountRegister() const;
    QString haveAccountSignIn() const;
    QString forgotPassword() const;
    QString signedIn() const;
    QString accountCreated() const;
    QString emailAndPasswordRequired() const;

    // Password reset
    QString resetPasswordTitle() const;
    QString resetPasswordIntro() const;
    QString accountEmail() const;
    QString verificationCode() const;
    QString sendCode() const;
    QString newPasswordHint() const;
    QString resetPasswordButton() const;
    QString passwordResetDone() const;
    QString passwordTooShort() const;
    QString fillAllRequiredFields() const;
    QString codeSent() const;
    QString enterYourEmail() const;
    QString secondsLeft(int seconds) const;

    // Profile
    QString plansAndUsage() const;
    QString creditHistory() const;
    QString notSignedIn() const;
    QString signOut() const;
    QString creditHistorySubtitle() const;
    QString plansAndUsageSubtitle() const;
    QString balance() const;
    QString plan() const;
    QString expires() const;
    QString noEmailOnAccount() const;
    QString myCredits(const QString& creditName) const;
    QString creditExplanation(const QString& creditName) const;

    // Credit ledger
    QString noCreditActivity() const;
    QString couldNotLoadCreditHistory(const QString& error) const;

    // Plans and checkout
    QString contactSupport() const;
    QString howBillingWorks() const;
    QString plans() const;
    QString freePlan() const;
    QString howToBuy() const;
    QString payPalInstructions() const;
    QString addSupportOnWeChat() const;
    QString weChatId(const QString& id) const;
    QString usage() const;
    QString standardTranslation() const;
    QString highDetailTranslation() const;
    QString learning() const;
    QString openingPayPal() const;
    QString buyWithPayPal() const;
    QString billingNote(const QString& creditName, int standardCost, int highDetailCost) const;
    QString freePlanDescription(int registerGift, const QString& creditName, int dailyGift) const;
    QString paidPlanDescription(int creditsGranted, const QString& creditName) const;
    // "$9.90 / 30 days": the price with exactly two decimals.
    QString priceUsdPer30Days(double priceUsd) const;
    // "¥30 / month": the price rounded half away from zero to a whole number.
    QString priceRmbPerMonth(double priceRmb) const;
    QString manualPaymentInstruction(const QString& creditName) const;
    QString standardTranslationUsage(int cost, const QString& creditName) const;
    QString highDetailTranslationUsage(int cost, const QString& creditName) const;
    QString learningUsage(const LearningUsageCosts& costs, const QString& creditName) const;
    QString dictionaryOnlyUsage(int cost, const QString& creditName) const;
    QString refundNote(const QString& creditName) const;
    QString couldNotStartPayPalCheckout(const QString& error) const;

    // Settings
    QString legal() const;
    QString shortcuts() const;
    QString wordFilter() const;
    QString translateFullSelection() const;
    QString translateAllWords() const;
    QString skipChineseParticles() const;
    QString skipEnglishStopwords() const;
    QString skipCommonWords() const;
    QString translationDetailLevel() const;
    QString basicTranslation() const;
    QString pinyinAndPartOfSpeech() const;
    QString pinyinPartOfSpeechAndExamples() const;
    QString downloadMyData() const;
    QString downloadMyDataSubtitle() const;
    QString downloadMyDataSignedOut() const;
    QString requestDataDeletion() const;
    QString requestDataDeletionSignedOut() const;
    QString loading() const;
    QString change() const;
    QString recordScreenshotShortcut() const;
    QString recordClipboardShortcut() const;
    QString pressShortcutYouWant() const;
    QString save() const;
    QString shortcutNotRegistered() const;
    QString shortcutsMustDiffer() const;
    QString basicTranslationSubtitle(int cost, const QString& creditName) const;
    QString pinyinAndPartOfSpeechSubtitle(int cost, const QString& creditName) const;
    QString pinyinPartOfSpeechAndExamplesSubtitle(int cost, const QString& creditName) const;
    QString requestDataDeletionSubtitle(const QString& supportAddress) const;

    // Privacy export and deletion
    QString requestDataDeletionQuestion() const;
    QString deletionRequestExplanation() const;
    QString submitRequest() const;
    QString deletionRequestRecorded(const QString& supportAddress) const;
    QString couldNotSubmitDeletionRequest(const QString& error) const;
    QString savedTo(const QString& path) const;
    QString couldNotExportData(const QString& error) const;

    // Support
    QString openSupportTicket() const;
    QString supportTicketSubtitle() const;
    QString supportTicketSignedOut() const;
    QString billing() const;
    QString privacy() const;
    QString technical() const;
    QString other() const;
    QString subject() const;
    QString howCanWeHelp() const;
    QString sendTicket() const;
    QString emailSupportOrOpenTicket(const QString& supportAddress) const;
    QString ticketSent(const QString& supportAddress) const;
    QString couldNotSendTicket(const QString& error) const;

    // About page and policy links
    QString whyQuelm() const;
    QString aboutParagraph() const;
    QString privacyPolicy() const;
    QString termsOfService() const;
    QString refundPolicy() const;
    QString copyrightPolicy() const;

protected:
    enum class Language { en, zh };
    explicit AppLocalizations(Language language)
        : _language(language)
    {
    }

private:
    QString pick(const QString& english, const QString& chinese) const;

    const Language _language;
};

// The catalogue for a locale name or language tag ("zh_Hant_TW", "en-GB", "zh_CN.UTF-8"):
// only the language counts, after deprecated and three-letter ISO 639 codes have been mapped
// to their current two-letter ones. Throws std::invalid_argument naming the locale for any
// language other than English and Chinese.
const AppLocalizations& lookupAppLocalizations(const QString& localeName);
