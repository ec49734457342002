/*
 * Builds an app context whose client talks to the in-process server under "/api" and reads tokens
 * from memory. Its history database sits in the temporary home. Members are built in declaration
 * order, home first. push() runs a page's route in a detached coroutine and hands the test a
 * shared slot for its result.
 */
#include "scripted_app_context.h"

#include "core/async.h"
#include "fake_platform_services.h"
#include "navigation/navigator.h"
#include "theme/quelm_snack_bar.h"

using namespace std::chrono_literals;

ScriptedAppContext::ScriptedAppContext()
    : client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
    , database(home.filePath(QStringLiteral("history.db")))
    , context(window, fakePlatformServices(), client, database)
{
    // Unanswered configuration and balance calls would only slow the tests down.
    server.answer("GET", QStringLiteral("/api/system/config"), TestHttpServer::json("{}", 503));
    // A 401 here is replaced by any later answer for the same path.
    server.answer("GET", QStringLiteral("/api/auth/credit/info"), TestHttpServer::json("{}", 401));
    window.resize(420, 760);
}

QString ScriptedAppContext::snackBarText()
{
    QuelmSnackBar* bar = QuelmSnackBarHost::of(&window)->currentBar();
    return bar ? bar->message() : QString();
}

ScriptedAppContext::PageResult ScriptedAppContext::push(QWidget* page)
{
    window.navigator().setRoot(new QWidget);
    window.show();
    // Shared by the test and the coroutine; it stays empty until the page closes.
    auto result = std::make_shared<std::optional<QVariant>>();
    fireAndForget(
        [](Navigator& navigator, QWidget* pushed, PageResult out) -> QCoro::Task<> {
            *out = co_await navigator.push(pushed);
        }(window.navigator(), page, result),
        QStringLiteral("A pushed page failed: "));
    return result;
}
