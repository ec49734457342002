#pragma once

#include "app/app_context.h"
#include "await_task.h"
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
// to the in-test server, keeps its tokens in memory and its history in a temporary file.
struct PageTestWindow {
    explicit PageTestWindow(bool signedIn)
        : client({store, server.url().toString(), {std::chrono::seconds(2), std::nullopt,
                                                   std::chrono::seconds(2)}})
        , database(home.filePath(QStringLiteral("history.db")))
        , context(window, fakePlatformServices(), client, database)
    {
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

    TempHome home;
    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    DatabaseService database;
    MainWindow window;
    AppContext context;
};
