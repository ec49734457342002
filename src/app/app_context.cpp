#include "app/app_context.h"

#include "platform/global_hotkeys.h"
#include "providers/main_tab_controller.h"
#include "providers/settings_provider.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/api_client.h"

AppContext::AppContext(MainWindow& window, std::unique_ptr<GlobalHotkeys> hotkeys,
                       QObject* parent)
    : QObject(parent)
    , _window(window)
    , _hotkeys(std::move(hotkeys))
{
}

AppContext::AppContext(MainWindow& window, std::unique_ptr<GlobalHotkeys> hotkeys,
                       ApiClient& apiClient, QObject* parent)
    : AppContext(window, std::move(hotkeys), parent)
{
    _apiClient = &apiClient;
}

AppContext::~AppContext() = default;

ApiClient& AppContext::apiClient() const
{
    return _apiClient ? *_apiClient : ApiClient::instance();
}

SettingsProvider& AppContext::settingsProvider()
{
    if (!_settingsProvider)
        _settingsProvider = std::make_unique<SettingsProvider>(_preferences);
    return *_settingsProvider;
}

MainTabController& AppContext::mainTabController()
{
    if (!_mainTabController)
        _mainTabController = std::make_unique<MainTabController>();
    return *_mainTabController;
}

UserProvider& AppContext::userProvider()
{
    if (!_userProvider)
        _userProvider = std::make_unique<UserProvider>(apiClient());
    return *_userProvider;
}

SystemConfigProvider& AppContext::systemConfigProvider()
{
    if (!_systemConfigProvider)
        _systemConfigProvider = std::make_unique<SystemConfigProvider>(apiClient());
    return *_systemConfigProvider;
}
