#pragma once

#include "app/app_context.h"
#include "await_task.h"
#include "fake_global_hotkeys.h"
#include "fake_platform_services.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "services/auth/token_store.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "temp_home.h"
#include "test_http_server.h"
#include "test_jwt.h"

#include <QTest>

// A main window whose navigator shows pages above a blank root, with an app context that talks
// to the in-test server, keeps its tokens in memory, its history and preferences in a temporary
// home, and holds fake global hotkeys a test can inspect.
struct PageTestWindow {
    explicit PageTestWindow(bool signedIn)
        : platform(fakePlatformServices())
        , hotkeys(static_cast<FakeGlobalHotkeys*>(platform.hotkeys.get()))
        , client({store, server.url().toString(), {std::chrono::seconds(2), std::nullopt,
                                                   std::chrono::seconds(2)}})
        , database(home.filePath(QStringLiteral("history.db")))
        , context(window, std::move(platform), client, database)
    {
        // The preferences store keeps the folder it found first for the whole process, so an
        // earlier window's values would still be there.
        context.preferences().clear();
        server.answer("GET", "/user/profile", TestHttpServer::json(R"({"code":200,"data":{"id":7}})"));
        server.answer("GET", "/auth/credit/info",
                      TestHttpServer::json(R"({"code":200,"data":{"credit_balance":5}})"));
        if (signedIn) {
            store.set(QString::fromLatin1(TokenStore::accessTokenKey),
                      testJwtExpiringAt(QDateTime::currentSecsSinceEpoch() + 3600));
            store.set(QString::fromLatin1(TokenStore::refreshTokenKey), QStringLiteral("r1"));
        }
        window.navigator().setRoot(new QWidget);
        window.resize(430, 932);
        window.show();
    }
    ~PageTestWindow() { window.navigator().closeAllAboveRoot(); }

    // Shows `page` above the root.
    template <typename Page> Page* open(Page* page)
    {
        window.navigator().open(page);
        return page;
    }
    QWidget* topPage() const { return window.navigator().currentWidget(); }

    // First: the preferences the context opens must live in the temporary home.
    struct IsolatedHome : TempHome {
        IsolatedHome() { applyToCurrentProcess(); }
    } home;
    PlatformServices platform;
    FakeGlobalHotkeys* hotkeys;
    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    DatabaseService database;
    MainWindow window;
    AppContext context;
};
