#include "app/tray_menu.h"

#include "config/market_config.h"
#include "l10n/app_localizations.h"
#include "platform/tray_icon.h"
#include "shell/main_window.h"
#include "theme/quelm_snack_bar.h"

namespace {

const QString showWindowKey = QStringLiteral("show_window");
const QString quitKey = QStringLiteral("exit_app");

} // namespace

void installTrayMenu(TrayIcon& tray, MainWindow& window)
{
    window.setPreventClose(true);
    tray.setIcon(QIcon(QStringLiteral(":/assets/images/app_icon.ico")));
    tray.setToolTip(MarketConfig::appFullName());
    // The tray is no widget of the window's: its texts follow the market.
    const AppLocalizations& texts = AppLocalizations::forMarket();
    tray.setMenu({{showWindowKey, texts.showWindow()},
                  TrayMenuEntry::separator(),
                  {quitKey, texts.exitApp()}});
    tray.setVisible(true);
    // On a desktop without a tray a hidden window could never come back: closing minimises it.
    window.setHiddenWindowReachable([&tray] { return tray.isAvailable(); });
    QObject::connect(&window, &MainWindow::restoredAfterMinimisingClose, &window, [&window] {
        quelmPlainSnackBar(&window, AppLocalizations::of(window).minimisedWithoutTray());
    });
    QObject::connect(&tray, &TrayIcon::leftButtonPressed, &window, &MainWindow::showAndFocus);
    QObject::connect(&tray, &TrayIcon::menuItemClicked, &window, [&window](const QString& key) {
        if (key == showWindowKey) {
            window.showAndFocus();
        } else if (key == quitKey) {
            window.setPreventClose(false);
            window.close();
        }
    });
}
