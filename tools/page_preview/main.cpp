#include "app/app_context.h"
#include "shell/main_window.h"
#include "navigation/navigator.h"
#include "fake_platform_services.h"
#include "memory_token_store.h"
#include "pages/account/email_login_page.h"
#include "services/net/api_client.h"
#include "services/history/database_service.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

// page_preview PAGE [--zh|--en] [--server=URL] [--submit]
// PAGE is email-login or email-register. --submit types a sample e-mail and password and sends
// them to URL (by default a port where nobody answers).
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQuelmTheme();
    const QStringList arguments = QApplication::arguments();
    QLocale::setDefault(QLocale(arguments.contains(QStringLiteral("--en")) ? QStringLiteral("en")
                                                                            : QStringLiteral("zh")));
    const QString pageName = arguments.value(1);
    if (pageName != QLatin1String("email-login") && pageName != QLatin1String("email-register")) {
        std::fputs("usage: page_preview email-login|email-register [--zh|--en] [--server=URL]"
                   " [--submit]\n",
                   stderr);
        return 2;
    }

    MemoryTokenStore tokens;
    QString server = QStringLiteral("http://127.0.0.1:9");
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("--server=")))
            server = argument.section(QLatin1Char('='), 1);
    }
    ApiClient client({tokens, server});
    MainWindow window;
    DatabaseService database(QDir::temp().filePath(QStringLiteral("quelm_page_preview.db")));
    AppContext context(window, fakePlatformServices(), client, database);
    window.navigator().setRoot(new QWidget);
    auto* page = new EmailLoginPage(context);
    if (pageName == QLatin1String("email-register"))
        page->findChild<QPushButton*>(QStringLiteral("modeLink"))->click();
    window.resize(MainWindow::initialSize);
    window.show();
    auto route = window.navigator().push(page);
    if (arguments.contains(QStringLiteral("--submit"))) {
        QTimer::singleShot(500, page, [page] {
            page->findChild<QLineEdit*>(QStringLiteral("emailField"))
                ->setText(QStringLiteral("a@example.com"));
            page->findChild<QLineEdit*>(QStringLiteral("passwordField"))
                ->setText(QStringLiteral("secret"));
            page->findChild<QAbstractButton*>(QStringLiteral("submitButton"))->click();
        });
    }
    return QApplication::exec();
}
