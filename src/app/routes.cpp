/*
 * Each route builds a new page for the shared AppContext and returns it without a parent, for the
 * caller to push onto a navigator. Most pages take only the context; the history page also gets
 * the server origin from the app configuration, the settings page takes the two hotkey update
 * callbacks, and learningMode chooses the page from the skill.
 */
#include "app/routes.h"

#include "app/app_context.h"
#include "config/app_config.h"
#include "l10n/app_localizations.h"
#include "pages/about/about_page.h"
#include "pages/account/email_login_page.h"
#include "pages/account/profile_page.h"
#include "pages/billing/subscription_info_page.h"
#include "pages/credits/credit_ledger_page.h"
#include "pages/dictionary/dictionary_page.h"
#include "pages/history/history_page.h"
#include "pages/learning/practice/listening_page.h"
#include "pages/learning/practice/reading_page.h"
#include "pages/learning/speaking/speaking_page.h"
#include "pages/learning/vocab/vocab_learning_page.h"
#include "pages/learning/writing/writing_page.h"
#include "pages/settings/settings_page.h"
#include "pages/vocabulary/vocabulary_page.h"
#include "shell/main_window.h"
#include "shell/placeholder_page.h"

namespace Routes {

namespace {

const AppLocalizations& texts(AppContext& context)
{
    // The texts come from the main window's localizations, so the placeholder title follows the
    // interface locale set on that window.
    return AppLocalizations::of(context.mainWindow());
}

} // namespace

QWidget* emailSignIn(AppContext& context)
{
    return new EmailLoginPage(context);
}

QWidget* profile(AppContext& context)
{
    return new ProfilePage(context);
}

QWidget* plans(AppContext& context)
{
    return new SubscriptionInfoPage(context);
}

QWidget* creditLedger(AppContext& context)
{
    return new CreditLedgerPage(context);
}

QWidget* dictionary(AppContext& context)
{
    return new DictionaryPage(context);
}

QWidget* history(AppContext& context)
{
    return new HistoryPage(context, AppConfig::instance().serverOrigin());
}

QWidget* vocabulary(AppContext& context)
{
    return new VocabularyPage(context);
}

QWidget* settings(AppContext& context, HotKeyUpdate updateScreenshot, HotKeyUpdate updateClipboard)
{
    // The two callbacks arrive by value and are moved, not copied, into the page's constructor.
    return new SettingsPage(context, std::move(updateScreenshot), std::move(updateClipboard));
}

QWidget* about(AppContext& context)
{
    return new AboutPage(context);
}

QWidget* learningMode(AppContext& context, LearningSkill skill, const LearningTopic& topic)
{
    // Each of the five skills returns inside the switch; the placeholder below is reached only for
    // a value outside them, such as one cast from an integer.
    switch (skill) {
    case LearningSkill::vocabulary:
        return new VocabLearningPage(context, topic);
    case LearningSkill::listening:
        return new ListeningPage(context, topic);
    case LearningSkill::reading:
        return new ReadingPage(context, topic);
    case LearningSkill::writing:
        return new WritingPage(context, topic);
    case LearningSkill::speaking:
        return new SpeakingPage(context, topic);
    }
    // The placeholder is titled with the skill's learning-mode name, so even an unknown skill
    // yields a page the navigator can show.
    return new PlaceholderPage(texts(context).learningModeTitle(skill));
}

} // namespace Routes
