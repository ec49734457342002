/*
 * Captures two screenshots of the mandatory update dialog, idle and downloading, shown over an
 * empty main window, into the directory given as the first argument. The dialog gets a fake
 * downloader held at a fixed step and a fake installer hand-off. Timers drive the sequence: one
 * second after start comes the idle shot, then a click on the update button. Half a second later
 * comes the downloading shot, and the tool exits.
 */
#include "config/market_config.h"
#include "fake_installer_downloader.h"
#include "fake_installer_hand_off.h"
#include "navigation/navigator.h"
#include "pages/update/mandatory_update_dialog.h"
#include "shell/main_window.h"
#include "theme/quelm_button.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// The whole screen, which holds the window and the dialog above it.
void shoot(const QString& file)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

} // namespace

// update_preview_cn|update_preview_us OUT_DIR
// Writes update-idle.png and update-downloading.png into OUT_DIR.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQuelmTheme();
    const QStringList arguments = QApplication::arguments();
    // Without OUT_DIR the tool prints its usage and exits with code 2 before any window opens.
    if (arguments.size() < 2) {
        std::fputs("usage: update_preview_cn|update_preview_us OUT_DIR\n", stderr);
        return 2;
    }
    const QDir out(arguments[1]);
    // mkpath creates the output directory along with any missing parents.
    QDir().mkpath(out.path());
    QLocale::setDefault(QLocale(MarketConfig::locale()));

    MainWindow window;
    window.navigator().setRoot(new QWidget);
    window.resize(MainWindow::initialSize);
    window.show();

    auto downloader = std::make_shared<FakeInstallerDownloader>();
    // 52,428,800 of 209,715,200 bytes is 50 MiB of 200 MiB, a quarter of the download.
    downloader->steps = {{52'428'800, 209'715'200}};
    downloader->held = true;
    auto* dialog = new MandatoryUpdateDialog(
        {QStringLiteral("2.0.0"),
         QStringLiteral("Faster start-up\nClearer word cards\nFixes for screen capture"),
         QStringLiteral("https://updates.example/quelm-2.0.0.exe")},
        downloader, std::make_shared<FakeInstallerHandOff>(), [](int) {});
    window.navigator().open(dialog);

    // Both timers use the dialog as their context, so the shots run only while it exists; the
    // second shot is scheduled only after the click.
    QTimer::singleShot(1000, dialog, [dialog, out] {
        shoot(out.filePath(QStringLiteral("update-idle.png")));
        dialog->updateButton().click();
        QTimer::singleShot(500, dialog, [out] {
            shoot(out.filePath(QStringLiteral("update-downloading.png")));
            // quit() would ask the windows first, and neither this dialog nor the main window
            // closes on request.
            QCoreApplication::exit(0);
        });
    });
    return QApplication::exec();
}
