#include "app/app_context.h"
#include "app/hotkey_controller.h"
#include "app/routes.h"
#include "await_task.h"
#include "config/market_config.h"
#include "fake_platform_services.h"
#include "interface_language/interface_fonts.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "pages/account/email_login_page.h"
#include "pages/account/password_reset_page.h"
#include "theme/quelm_button.h"
#include "providers/user_provider.h"
#include "services/auth/auth_service.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

namespace {

QString option(const QStringList& arguments, const QString& name, const QString& fallback)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(name + u'='))
            return argument.section(QLatin1Char('='), 1);
    }
    return fallback;
}

// All of a scrolling page's content on the page background, also what lies below the window.
QPixmap scrolledContent(const QScrollArea& area)
{
    QWidget& content = *area.widget();
    QPixmap image(content.size());
    image.fill(quelmColor(QuelmPalette::pageBackground));
    content.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QCoro::Task<bool> swapHotKey(HotkeyController* hotkeys, HotkeyController::Action action,
                             HotKey hotKey)
{
    co_return hotkeys->swap(action, hotKey);
}

// The settings page with its shortcuts swapped in the context's controller, as the translate
// page does.
QWidget* settingsPage(AppContext& context)
{
    HotkeyController* hotkeys = &context.hotkeyController();
    return Routes::settings(
        context,
        [hotkeys](HotKey hotKey) {
            return swapHotKey(hotkeys, HotkeyController::Action::screenshot, std::move(hotKey));
        },
        [hotkeys](HotKey hotKey) {
            return swapHotKey(hotkeys, HotkeyController::Action::clipboard, std::move(hotKey));
        });
}

} // namespace

// page_preview PAGE [--zh|--en] [--server=URL] [--submit] [--sign-in=EMAIL:PASSWORD]
//              [--shot=FILE.png [--full]]
// PAGE is email-login, email-register, password-reset, profile, credit-ledger, plans, about,
// settings or settings-shortcut (the settings with the clipboard shortcut's dialog open).
// --server is the API base the page talks to (by default a port where nobody answers).
// --submit types a sample e-mail and password on the login page and sends them. --sign-in
// signs in first, for the pages of a signed-in user. --shot saves the window after the page
// has settled and quits; with --full it saves all of a scrolling page's content instead.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The market's language unless asked for the other one.
    QString language = MarketConfig::locale();
    for (const QString& choice : {QStringLiteral("en"), QStringLiteral("zh")}) {
        if (arguments.contains(QStringLiteral("--") + choice))
            language = choice;
    }
    QLocale::setDefault(QLocale(language));
    installQuelmTheme();
    preferSimplifiedChineseFonts();
    MemoryTokenStore tokens;
    ApiClient client({tokens, option(arguments, QStringLiteral("--server"),
                                     QStringLiteral("http://127.0.0.1:9"))});
    MainWindow window;
    DatabaseService database(QDir::temp().filePath(QStringLiteral("quelm_page_preview.db")));
    AppContext context(window, fakePlatformServices(), client, database);

    const std::map<QString, std::function<QWidget*()>> pages{
        {QStringLiteral("email-login"), [&] { return new EmailLoginPage(context); }},
        {QStringLiteral("email-register"),
         [&] {
             auto* page = new EmailLoginPage(context);
             page->findChild<QPushButton*>(QStringLiteral("modeLink"))->click();
             return page;
         }},
        {QStringLiteral("password-reset"), [&] { return new PasswordResetPage(context); }},
        {QStringLiteral("profile"), [&] { return Routes::profile(context); }},
        {QStringLiteral("credit-ledger"), [&] { return Routes::creditLedger(context); }},
        {QStringLiteral("plans"), [&] { return Routes::plans(context); }},
        {QStringLiteral("about"), [&] { return Routes::about(context); }},
        {QStringLiteral("settings"), [&] { return settingsPage(context); }},
        {QStringLiteral("settings-shortcut"),
         [&] {
             QWidget* page = settingsPage(context);
             QTimer::singleShot(1000, page, [page] {
                 page->findChild<QWidget*>(QStringLiteral("clipboardShortcut"))
                     ->findChild<QuelmButton*>(QStringLiteral("changeShortcut"))
                     ->click();
             });
             return page;
         }},
    };
    const auto make = pages.find(arguments.value(1));
    if (make == pages.end()) {
        std::fputs("usage: page_preview email-login|email-register|password-reset|profile|"
                   "credit-ledger|plans|about|settings|settings-shortcut [--zh|--en]"
                   " [--server=URL] [--submit] [--sign-in=EMAIL:PASSWORD] [--shot=FILE.png [--full]]\n",
                   stderr);
        return 2;
    }

    const QString signIn = option(arguments, QStringLiteral("--sign-in"), QString());
    if (!signIn.isEmpty()) {
        AuthService auth(client);
        const Json answer =
            awaitTask(auth.loginWithEmail(signIn.section(u':', 0, 0), signIn.section(u':', 1)));
        const Json data = answer.value("data", Json::object());
        awaitTask(context.userProvider().login(jsonMemberText(data, "token").value_or(QString()),
                                               jsonMemberText(data, "refresh_token")));
    }

    window.navigator().setRoot(new QWidget);
    window.resize(MainWindow::initialSize);
    window.show();
    QWidget* page = make->second();
    window.navigator().open(page);
    if (arguments.contains(QStringLiteral("--submit"))) {
        QTimer::singleShot(500, page, [page] {
            page->findChild<QLineEdit*>(QStringLiteral("emailField"))
                ->setText(QStringLiteral("a@example.com"));
            page->findChild<QLineEdit*>(QStringLiteral("passwordField"))
                ->setText(QStringLiteral("secret"));
            page->findChild<QAbstractButton*>(QStringLiteral("submitButton"))->click();
        });
    }
    const QString shot = option(arguments, QStringLiteral("--shot"), QString());
    if (!shot.isEmpty()) {
        const bool full = arguments.contains(QStringLiteral("--full"));
        QTimer::singleShot(2500, &window, [&window, page, shot, full] {
            // A dialog is a window of its own, drawn over a picture of the main window.
            if (auto* dialog = window.findChild<QDialog*>(); dialog && dialog->isVisible()) {
                dialog->grab().save(shot);
                QApplication::exit(0);
                return;
            }
            const auto* area = full ? page->findChild<QScrollArea*>() : nullptr;
            (area ? scrolledContent(*area) : window.grab()).save(shot);
            // Not quit(): the main window would refuse it and go to the tray.
            QApplication::exit(0);
        });
    }
    return QApplication::exec();
}
