#pragma once

#include "platform/platform_services.h"

#include <QObject>
#include <QSettings>

#include <memory>

class ApiClient;
class DatabaseService;
class HotkeyController;
class MainTabController;
class MainWindow;
class QWidget;
class SettingsProvider;
class SystemConfigProvider;
class UserProvider;

// What start-up builds once and every screen looks up: the main window, the platform
// services, the server client, the history database, the preferences store, the hotkey
// controller and the long-lived state objects, each created on first lookup and living as long
// as the context.
class AppContext : public QObject {
    Q_OBJECT

public:
    // `window`, `apiClient` and `database` must outlive the context.
    AppContext(MainWindow& window, PlatformServices platform, ApiClient& apiClient,
               DatabaseService& database, QObject* parent = nullptr);
    ~AppContext() override;

    // The context of the window `widget` belongs to (dialog routes included).
    static AppContext& of(const QWidget& widget);

    MainWindow& mainWindow() const { return _window; }
    ClipboardText& clipboard() const { return *_platform.clipboard; }
    RegionCapture& regionCapture() const { return *_platform.regionCapture; }
    TrayIcon& tray() const { return *_platform.tray; }
    TextToSpeech& speech() const { return *_platform.speech; }
    AudioEngine& audio() const { return *_platform.audio; }
    AudioRecorder& recorder() const { return *_platform.recorder; }
    ApiClient& apiClient() const { return _apiClient; }
    DatabaseService& database() const { return _database; }
    QSettings& preferences() { return _preferences; }

    HotkeyController& hotkeyController();
    SettingsProvider& settingsProvider();
    MainTabController& mainTabController();
    UserProvider& userProvider();
    SystemConfigProvider& systemConfigProvider();

private:
    MainWindow& _window;
    PlatformServices _platform;
    ApiClient& _apiClient;
    DatabaseService& _database;
    QSettings _preferences;
    std::unique_ptr<HotkeyController> _hotkeyController;
    std::unique_ptr<SettingsProvider> _settingsProvider;
    std::unique_ptr<MainTabController> _mainTabController;
    std::unique_ptr<UserProvider> _userProvider;
    std::unique_ptr<SystemConfigProvider> _systemConfigProvider;
};
