#pragma once

#include "platform/global_hotkey_book.h"
#include "platform/global_hotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <map>

// Global hotkeys through RegisterHotKey on the UI thread: WM_HOTKEY arrives in that thread's
// message queue and is picked out by a native event filter. The system itself suppresses the
// repeats of a held hotkey.
class WindowsGlobalHotkeys final : public QObject,
                                   public GlobalHotkeys,
                                   public QAbstractNativeEventFilter {
public:
    WindowsGlobalHotkeys();
    ~WindowsGlobalHotkeys() override;

    std::optional<QString> registerHotKey(const HotKey& hotKey,
                                          std::function<void()> onPressed) override;
    std::optional<QString> unregisterHotKey(const QString& identifier) override;
    std::optional<QString> unregisterAll() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    int unusedHotKeyId() const;

    GlobalHotkeyBook _book;
    // The id each identifier's hotkey was registered under.
    std::map<QString, int> _ids;
};
