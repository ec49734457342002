#pragma once

#include "platform/global_hotkey_book.h"
#include "platform/global_hotkeys.h"

#include <QObject>

// Global hotkeys without a system: follows the backends' rules (one hotkey per identifier, no
// shared combination, presses delivered through the event loop) and lets a test play the other
// programs and the user.
class FakeGlobalHotkeys final : public QObject, public GlobalHotkeys {
public:
    std::optional<QString> registerHotKey(const HotKey& hotKey,
                                          std::function<void()> onPressed) override;
    std::optional<QString> unregisterHotKey(const QString& identifier) override;
    std::optional<QString> unregisterAll() override;
    void setLateFailureReport(std::function<void(const QString& message)> report) override;

    // The desktop takes the hotkeys back after they were registered, saying why.
    void failLater(const QString& message);
    // The user presses the hotkey held under `identifier`; false when nothing is held there.
    bool press(const QString& identifier);
    QList<HotKey> registered() const;

    // Combinations another program holds: registering one of them fails.
    QList<HotKey> heldElsewhere;
    // When set, every unregistration fails with this description.
    std::optional<QString> unregisterError;
    int unregisterAllCalls = 0;

private:
    GlobalHotkeyBook _book;
    QList<HotKey> _registered;
    std::function<void(const QString&)> _lateFailureReport;
};
