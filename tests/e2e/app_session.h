#pragma once

#include "app/app_context.h"
#include "dev_server_process.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "pages/translate/my_home_page.h"
#include "pages/translate/translate_drawer.h"
#include "platform/platform_services.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "temp_home.h"

#include <QTest>

#include <optional>

// The translate page of the real app's wiring in this process, signed in to the real development
// server as the demo account, over the platform services the test gives.
struct AppSession {
    explicit AppSession(PlatformServices services);

    // Starts the server, signs in and shows the window; false when any of it failed.
    bool start();
    int storedEntries();
    QWidget* topPage() const { return window.navigator().currentWidget(); }

    // Opens `entry` from the page's drawer; the page once it is on top, or nullptr.
    template<typename Page> Page* openFromDrawer(DrawerEntry entry)
    {
        auto* drawer = page->findChild<TranslateDrawer*>();
        drawer->open();
        drawer->slide().setCurrentTime(TranslateDrawer::slideMs);
        QTest::mouseClick(drawer->item(entry), Qt::LeftButton);
        Page* opened = nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((opened = qobject_cast<Page*>(topPage())), 5000); }();
        return opened;
    }

    // First: the app's folders, the server's data and the dictionary's pin in the temporary home.
    struct IsolatedHome : TempHome {
        IsolatedHome();
    } home;
    DevServerProcess server;
    PlatformServices platform;
    MemoryTokenStore store;
    std::optional<ApiClient> client;
    std::optional<DatabaseService> database;
    MainWindow window;
    std::optional<AppContext> context;
    MyHomePage* page = nullptr;
};
