#pragma once

#include <QObject>
#include <QSettings>

#include <memory>

class ApiClient;
class GlobalHotkeys;
class MainTabController;
class MainWindow;
class SettingsProvider;
class SystemConfigProvider;
class UserProvider;

// What start-up builds once and every screen looks up: the main window, the platform
// services, the preferences store and the long-lived state objects, each created on first
// lookup and living as long as the context.
class AppContext : public QObject {
    Q_OBJECT

public:
    AppContext(MainWindow& window, std::unique_ptr<GlobalHotkeys> hotkeys,
               QObject* parent = nullptr);
    // Talks to the server through `apiClient` instead of the process-wide client (tests and
    // tools); the client must outlive the context.
    AppContext(MainWindow& window, std::unique_ptr<GlobalHotkeys> hotkeys, ApiClient& apiClient,
               QObject* parent = nullptr);
    ~AppContext() override;

    MainWindow& mainWindow() const { return _window; }
    GlobalHotkeys& globalHotkeys() const { return *_hotkeys; }
    QSettings& preferences() { return _preferences; }
    ApiClient& apiClient() const;

    SettingsProvider& settingsProvider();
    MainTabController& mainTabController();
    UserProvider& userProvider();
    SystemConfigProvider& systemConfigProvider();

private:
    MainWindow& _window;
    std::unique_ptr<GlobalHotkeys> _hotkeys;
    ApiClient* _apiClient = nullptr;
    QSettings _preferences;
    std::unique_ptr<SettingsProvider> _settingsProvider;
    std::unique_ptr<MainTabController> _mainTabController;
    std::unique_ptr<UserProvider> _userProvider;
    std::unique_ptr<SystemConfigProvider> _systemConfigProvider;
};
