#include "app/my_app.h"

#include "app/app_context.h"
#include "app/main_window.h"
#include "app/navigator.h"
#include "config/market_config.h"
#include "pages/placeholder_page.h"

#include <QLocale>

MyApp::MyApp(AppContext& context)
    : _context(context)
{
    QLocale::setDefault(QLocale(MarketConfig::locale()));
    _context.mainWindow().navigator().setRoot(new PlaceholderPage(MarketConfig::appTitle()));
}
