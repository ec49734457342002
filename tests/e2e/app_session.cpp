/*
 * Wires the app's translate page into this test process against a running development server.
 * start() stops at its first failing step, and builds the client, database and context only after
 * sign-in, each from the ones before it.
 */
#include "app_session.h"

#include "await_task.h"
#include "config/app_config.h"

using namespace Qt::StringLiterals;

AppSession::IsolatedHome::IsolatedHome()
{
    // Pinned before the home is applied, so the dictionary path still resolves against the real
    // cache folder.
    DevServerProcess::pinDictionaryFolder();
    applyToCurrentProcess();
}

AppSession::AppSession(PlatformServices services)
    : server(home)
    , platform(std::move(services))
{
}

bool AppSession::start()
{
    if (!server.start())
        return false;
    AppConfig::load(server.writeAppConfig());
    if (!server.signInDemoAccount(store))
        return false;
    client.emplace(ApiClient::Collaborators{store, server.apiBase().toString()});
    database.emplace(home.filePath(u"history.db"_s));
    context.emplace(window, std::move(platform), *client, *database);
    context->preferences().setValue("onboarding_seen_v1", true);
    page = new MyHomePage(*context, u"青岚"_s);
    window.navigator().setRoot(page);
    window.resize(430, 932);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

int AppSession::storedEntries()
{
    return int(awaitTask(database->getHistories()).size());
}
