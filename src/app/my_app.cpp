/*
 * Sets the app up at construction in a fixed order: the market's locale as the default and on the
 * main window, the toolkit translations, the theme and fonts, a restyle of windows already open,
 * and finally the market's home as the navigator's root. The home is built last so it picks up the
 * locale, theme and fonts already in place.
 */
#include "app/my_app.h"

#include "app/app_context.h"
#include "config/market_config.h"
#include "interface_language/interface_fonts.h"
#include "interface_language/toolkit_translations.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/learning_home_page.h"
#include "pages/translate/my_home_page.h"
#include "shell/main_shell.h"
#include "shell/main_window.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QLocale>

MyApp::MyApp(AppContext& context)
    : _context(context)
{
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    const QLocale interfaceLocale(MarketConfig::locale());
    QLocale::setDefault(interfaceLocale);
    // The window was made before the default changed; its pages take their texts from its locale.
    _context.mainWindow().setLocale(interfaceLocale);
    installToolkitTranslations(app, interfaceLocale);
    installQuelmTheme();
    preferSimplifiedChineseFonts();
    refreshLookOfExistingWindows();
    _context.mainWindow().navigator().setRoot(buildHome());
}

QWidget* MyApp::buildHome()
{
    auto* translatePage = new MyHomePage(_context, MarketConfig::appTitle());
    // Outside the CN market the translate page alone is the root, with no tab shell.
    if (!MarketConfig::isCN())
        return translatePage;
    // The learning page is passed as a factory rather than built here; the translate page is built
    // at once.
    return new MainShell(_context.mainTabController(), translatePage,
                         [this] { return new LearningHomePage(_context); });
}
