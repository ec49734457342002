// Time from the click that opens each account, billing and support page (building the page
// included) to the end of that page's first paint, against a local server with realistic
// answers. Prints the median and the worst of several opens; the worst, which is the first open
// with cold caches, is held to the 50 ms target. One executable per market:
//   account_pages_bench_us [OPENS], account_pages_bench_cn [OPENS]     default: 15 opens per page
// bench/account_pages.sh builds both in the release preset and runs them on a virtual display.
#include "app/app_context.h"
#include "app/routes.h"
#include "config/market_config.h"
#include "fake_platform_services.h"
#include "interface_language/interface_fonts.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "pages/account/password_reset_page.h"
#include "services/auth/token_store.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "test_http_server.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double targetMs = 50;

// Ends `loop` when the watched widget has finished its first paint.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QEventLoop& loop)
        : _loop(loop)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !_seen) {
            _seen = true;
            // Quit once this paint (and the frame it belongs to) has been handled.
            QTimer::singleShot(0, &_loop, &QEventLoop::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& _loop;
    bool _seen = false;
};

void serveAccount(TestHttpServer& server)
{
    server.answer(
        "GET", QStringLiteral("/user/profile"),
        TestHttpServer::json(
            R"({"code":200,"data":{"id":1,"nickname":"Kai","email":"kai@example.com"}})"));
    server.answer(
        "GET", QStringLiteral("/auth/credit/info"),
        TestHttpServer::json(
            R"({"code":200,"data":{"credit_balance":1250,"subscription_plan":"standard","subscription_end_date":"2030-01-01T00:00:00Z"}})"));
    QByteArray entries = "[";
    for (int i = 0; i < 200; ++i)
        entries +=
            QByteArray(i ? "," : "") + R"({"id":)" + QByteArray::number(i)
            + R"(,"amount":-5,"transaction_type":"translate","description":"Translation","created_at":"2025-03-07T08:05:00Z"})";
    server.answer("GET", QStringLiteral("/auth/credit/ledger"),
                  TestHttpServer::json(R"({"code":200,"data":)" + entries + "]}"));
    server.answer(
        "GET", QStringLiteral("/system/config"),
        TestHttpServer::json(
            R"({"code":200,"data":{"credit_display_name":"Credits","payment_provider":"paypal",)"
            R"("subscription_plans":{"standard":{"name":"Standard","credit_granted":3000,"price_rmb":29,"price_usd":4.99},)"
            R"("premium":{"name":"Premium","credit_granted":10000,"price_rmb":79,"price_usd":12.99}},)"
            R"("support_email":"support@quelm.example","privacy_policy_url":"https://quelm.example/p"}})"));
}

double openMs(Navigator& navigator, const std::function<QWidget*()>& make)
{
    QEventLoop loop;
    FirstPaint watcher(loop);
    QElapsedTimer clock;
    clock.start();
    QWidget* page = make();
    page->installEventFilter(&watcher);
    navigator.open(page);
    loop.exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    page->removeEventFilter(&watcher);
    navigator.closeAllAboveRoot();
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // What the app root sets up before any page opens.
    QLocale::setDefault(QLocale(MarketConfig::locale()));
    installQuelmTheme();
    preferSimplifiedChineseFonts();
    const int opens = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    TestHttpServer server;
    serveAccount(server);
    MemoryTokenStore tokens;
    tokens.set(QString::fromLatin1(TokenStore::accessTokenKey), QStringLiteral("bench"));
    ApiClient client({tokens, server.url().toString()});
    QTemporaryDir home;
    DatabaseService database(home.filePath(QStringLiteral("history.db")));
    MainWindow window;
    AppContext context(window, fakePlatformServices(), client, database);
    // These pages open from the home page, which has drawn text in the market's language (and
    // loaded its fonts) long before.
    window.navigator().setRoot(new QLabel(MarketConfig::appTitle()));
    window.resize(MainWindow::initialSize);
    window.show();
    // Let the providers load, as they have long before anyone opens these pages.
    QEventLoop settle;
    QTimer::singleShot(1500, &settle, &QEventLoop::quit);
    settle.exec();

    const std::vector<std::pair<const char*, std::function<QWidget*()>>> pages{
        {"profile", [&] { return Routes::profile(context); }},
        {"credit ledger", [&] { return Routes::creditLedger(context); }},
        {"plans", [&] { return Routes::plans(context); }},
        {"about", [&] { return Routes::about(context); }},
        {"password reset", [&] { return new PasswordResetPage(context); }},
    };
    bool allMet = true;
    for (const auto& [name, make] : pages) {
        std::vector<double> times;
        for (int i = 0; i < opens; ++i)
            times.push_back(openMs(window.navigator(), make));
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        const bool met = times.back() <= targetMs;
        allMet = allMet && met;
        std::printf("%-15s first frame after the click: median %6.1f ms, worst %6.1f ms"
                    "  (target <= %.0f ms) %s\n",
                    name, median, times.back(), targetMs, met ? "OK" : "MISSED");
    }
    return allMet ? 0 : 1;
}
