#include "app/routes.h"

#include "app/app_context.h"
#include "config/app_config.h"
#include "l10n/app_localizations.h"
#include "pages/about/about_page.h"
#include "pages/account/email_login_page.h"
#include "pages/account/profile_page.h"
#include "pages/billing/subscription_info_page.h"
#include "pages/credits/credit_ledger_page.h"
#include "pages/history/history_page.h"
#include "pages/settings/settings_page.h"
#include "pages/vocabulary/vocabulary_page.h"
#include "shell/main_window.h"
#include "shell/placeholder_page.h"

namespace Routes {

namespace {

const AppLocalizations& texts(AppContext& context)
{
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
    return new PlaceholderPage(texts(context).dictionary());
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
    return new SettingsPage(context, std::move(updateScreenshot), std::move(updateClipboard));
}

QWidget* about(AppContext& context)
{
    return new AboutPage(context);
}

QWidget* learningMode(AppContext& context, LearningSkill skill, const LearningTopic&)
{
    return new PlaceholderPage(texts(context).learningModeTitle(skill));
}

} // namespace Routes
