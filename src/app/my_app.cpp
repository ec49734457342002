#include "app/my_app.h"

#include "app/app_context.h"
#include "app/main_window.h"
#include "app/navigator.h"
#include "config/market_config.h"
#include "l10n/interface_fonts.h"
#include "l10n/toolkit_translations.h"
#include "pages/placeholder_page.h"

#include <QCoreApplication>
#include <QLocale>

MyApp::MyApp(AppContext& context)
    : _context(context)
{
    const QLocale interfaceLocale(MarketConfig::locale());
    QLocale::setDefault(interfaceLocale);
    // The window was made before the default changed; its pages take their texts from its locale.
    _context.mainWindow().setLocale(interfaceLocale);
    installToolkitTranslations(*QCoreApplication::instance(), interfaceLocale);
    preferSimplifiedChineseFonts();
    _context.mainWindow().navigator().setRoot(new PlaceholderPage(MarketConfig::appTitle()));
}
