/*
 * Lets any widget reach the application's shared services without passing them through
 * constructors. The constructor stores a pointer to itself on the main window as a dynamic Qt
 * property, and of() climbs from a widget up through its windows until it finds that property. The
 * window, ApiClient and DatabaseService are held by reference, so they must outlive this object.
 * Each provider or controller is built on its first request, then kept in a unique_ptr and
 * returned by reference on every later call.
 */
#include "app/app_context.h"

#include "app/hotkey_controller.h"
#include "shell/main_window.h"
#include "navigation/navigator.h"
#include "providers/main_tab_controller.h"
#include "providers/settings_provider.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/net/api_client.h"

#include <QWidget>

#include <stdexcept>

namespace {

// Name of the dynamic property that links the main window to its context; of() looks for exactly
// this name.
constexpr const char* contextProperty = "quelmAppContext";

} // namespace

AppContext::AppContext(MainWindow& window, PlatformServices platform, ApiClient& apiClient,
                       DatabaseService& database, QObject* parent)
    : QObject(parent)
    , _window(window)
    , _platform(std::move(platform))
    , _apiClient(apiClient)
    , _database(database)
{
    // Stored as a QObject*, so of() can check the type with qobject_cast when it reads the
    // property back.
    _window.setProperty(contextProperty, QVariant::fromValue<QObject*>(this));
}

AppContext& AppContext::of(const QWidget& widget)
{
    // window() gives the widget's top-level window. That may be a dialog that does not carry the
    // property, so the loop climbs to each parent's window until one has it or there is no parent
    // left.
    const QWidget* window = widget.window();
    // A dialog route is a window of its own, parented to the main window.
    while (window && !window->property(contextProperty).isValid() && window->parentWidget())
        window = window->parentWidget()->window();
    // When no window carries the property, the QVariant holds a null pointer, qobject_cast gives
    // null, and the throw below is taken.
    auto* context = window ? qobject_cast<AppContext*>(
                                 window->property(contextProperty).value<QObject*>())
                           : nullptr;
    if (!context)
        throw std::logic_error("AppContext::of: the widget is not in the main window");
    return *context;
}

// Navigator::clear() runs before the unique_ptr members are destroyed, so screens that still call
// into the context never meet a destroyed provider.
AppContext::~AppContext()
{
    // Screens use the context to the end, so they go before it does.
    _window.navigator().clear();
}

// Built lazily from the platform's hotkey service, which must be set on the first call; later
// calls return the same controller.
HotkeyController& AppContext::hotkeyController()
{
    if (!_hotkeyController)
        _hotkeyController = std::make_unique<HotkeyController>(*_platform.hotkeys);
    return *_hotkeyController;
}

SettingsProvider& AppContext::settingsProvider()
{
    // The settings provider is built over the _preferences member, so every caller shares one set
    // of preferences.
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
    // The user provider and the system config provider share the one ApiClient passed to the
    // constructor.
    if (!_userProvider)
        _userProvider = std::make_unique<UserProvider>(_apiClient);
    return *_userProvider;
}

SystemConfigProvider& AppContext::systemConfigProvider()
{
    if (!_systemConfigProvider)
        _systemConfigProvider = std::make_unique<SystemConfigProvider>(_apiClient);
    return *_systemConfigProvider;
}
