#include "app/app_context.h"

#include "platform/global_hotkeys.h"
#include "providers/main_tab_controller.h"
#include "providers/settings_provider.h"

AppContext::AppContext(MainWindow& window, std::unique_ptr<GlobalHotkeys> hotkeys,
                       QObject* parent)
    : QObject(parent)
    , _window(window)
    , _hotkeys(std::move(hotkeys))
{
}

AppContext::~AppContext() = default;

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
