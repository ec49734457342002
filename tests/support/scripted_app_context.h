#pragma once

#include "app/app_context.h"
#include "memory_token_store.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "temp_home.h"
#include "test_http_server.h"

#include <QVariant>
#include <memory>
#include <optional>

// An app context over a scripted server and fake platform services, in a temporary home, for
// pages that talk to the server. Server paths carry the "/api" prefix.
struct ScriptedAppContext {
    ScriptedAppContext();

    // The snack bar message the window shows now; empty when none.
    QString snackBarText();
    // What a pushed page closed with; empty while it is open.
    using PageResult = std::shared_ptr<std::optional<QVariant>>;
    // Pushes `page` above a blank root and shows the window.
    PageResult push(QWidget* page);

    // First: the preferences the context opens must live in the temporary home.
    struct IsolatedHome : TempHome {
        IsolatedHome() { applyToCurrentProcess(); }
    } home;
    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    MainWindow window;
    DatabaseService database;
    AppContext context;
};
