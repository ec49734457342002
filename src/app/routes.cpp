#include "app/routes.h"

#include "app/app_context.h"
#include "config/app_config.h"
#include "shell/main_window.h"
#include "l10n/app_localizations.h"
#include "pages/account/email_login_page.h"
#include "pages/history/history_page.h"
#include "pages/vocabulary/vocabulary_page.h"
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
    return new PlaceholderPage(texts(context).account());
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

QWidget* settings(AppContext& context)
{
    return new PlaceholderPage(texts(context).settings());
}

QWidget* about(AppContext& context)
{
    return new PlaceholderPage(texts(context).aboutQuelm());
}

} // namespace Routes
