#include "app/app_context.h"
#include "app/main_window.h"
#include "app/navigator.h"
#include "fake_global_hotkeys.h"
#include "memory_token_store.h"
#include "pages/email_login_page.h"
#include "services/api_client.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

// page_preview PAGE [--zh|--en]: PAGE is email-login or email-register.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQuelmTheme(app);
    const QStringList arguments = QApplication::arguments();
    QLocale::setDefault(QLocale(arguments.contains(QStringLiteral("--en")) ? QStringLiteral("en")
                                                                            : QStringLiteral("zh")));
    const QString pageName = arguments.value(1);
    if (pageName != QLatin1String("email-login") && pageName != QLatin1String("email-register")) {
        std::fputs("usage: page_preview email-login|email-register [--zh|--en]\n", stderr);
        return 2;
    }

    MemoryTokenStore tokens;
    ApiClient client({tokens, QStringLiteral("http://127.0.0.1:9")});
    MainWindow window;
    AppContext context(window, std::make_unique<FakeGlobalHotkeys>(), client);
    window.navigator().setRoot(new QWidget);
    auto* page = new EmailLoginPage(context);
    if (pageName == QLatin1String("email-register"))
        page->findChild<QPushButton*>(QStringLiteral("modeLink"))->click();
    window.resize(MainWindow::initialSize);
    window.show();
    auto route = window.navigator().push(page);
    return QApplication::exec();
}
