#pragma once

#include "app/app_context.h"
#include "await_task.h"
#include "fake_platform_services.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "temp_home.h"
#include "test_http_server.h"
#include "theme/quelm_snack_bar.h"

#include <QPointer>
#include <QTest>

#include <functional>
#include <optional>

// The message of the snack bar `window` shows now, or empty.
inline QString shownSnackBarText(QWidget* window)
{
    const QuelmSnackBar* bar = QuelmSnackBarHost::of(window)->currentBar();
    return bar ? bar->message() : QString();
}

// A window whose navigator shows a page of type Page above a blank root, with an app context
// that talks to the test server and keeps its tokens in memory.
template<typename Page>
struct PageFixture {
    PageFixture()
        : client({store, server.url().toString(),
                  {std::chrono::seconds(2), std::nullopt, std::chrono::seconds(2)}})
        , database(home.filePath(QStringLiteral("history.db")))
        , context(window, fakePlatformServices(), client, database)
    {
        window.navigator().setRoot(new QWidget);
        window.resize(430, 932);
        window.show();
    }
    // A route nobody awaits would keep its coroutine suspended forever.
    ~PageFixture()
    {
        if (!route)
            return;
        if (page)
            window.navigator().close(page);
        pageResult();
    }

    // Builds the page and shows it on the navigator.
    void push()
    {
        page = new Page(context);
        route.emplace(window.navigator().push(page));
    }
    // Waits until the page has closed and gives what it closed with.
    QVariant pageResult()
    {
        QCoro::Task<QVariant> task = std::move(*route);
        route.reset();
        return awaitTask(std::move(task));
    }
    template<typename T> T* child(const char* name) const
    {
        auto* widget = page->template findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no %s on the page", name);
        return widget;
    }
    QString snackBarText() { return shownSnackBarText(&window); }

    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    MainWindow window;
    TempHome home;
    DatabaseService database;
    AppContext context;
    QPointer<Page> page;
    std::optional<QCoro::Task<QVariant>> route;
};
