#pragma once

#include "hotkeys/hotkey.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class GlobalHotkeys;
class QSettings;

// The program's two system-wide hotkeys. It loads and registers them, swaps one for another
// (the old one stays in force when the new one cannot be held), and lets a shortcut recorder
// suspend them so the keys it records reach it instead of starting a translation.
class HotkeyController : public QObject {
    Q_OBJECT

public:
    enum class Action { screenshot, clipboard };

    // `hotkeys` must outlive the controller.
    explicit HotkeyController(GlobalHotkeys& hotkeys, QObject* parent = nullptr);

    // The hotkey in force for `action` (the default until the stored ones are loaded).
    HotKey hotKey(Action action) const;

    // Loads both stored hotkeys and registers them. A hotkey that cannot be held is logged and
    // left unregistered; the other one still works.
    QCoro::Task<> registerStored(QSettings& preferences);

    // Puts `hotKey` in force for `action`; true when it is. When it cannot be held, the previous
    // hotkey stays in force.
    bool swap(Action action, const HotKey& hotKey);

    // While suspended, no hotkey is held; resume holds them again. Suspensions nest.
    void suspend();
    void resume();

    // Releases every hotkey the program holds.
    void releaseAll();

signals:
    void screenshotPressed();
    void clipboardPressed();
    // A hotkey in force was loaded or swapped.
    void hotKeysChanged();
    // The desktop refused or dropped the hotkeys after they were registered; `message` tells
    // the user.
    void hotKeysUnavailable(const QString& message);

private:
    struct Slot {
        HotKey hotKey;
        void (HotkeyController::*pressed)();
        const char* logName;
    };

    Slot& _slot(Action action);
    const Slot& _slot(Action action) const;
    bool _suspended() const { return _suspensions > 0; }
    std::optional<QString> _hold(const Slot& slot);
    void _holdOrLog(const Slot& slot, const char* failure);
    void _release(const Slot& slot);

    GlobalHotkeys& _hotkeys;
    Slot _screenshot;
    Slot _clipboard;
    int _suspensions = 0;
};

// Keeps the program's hotkeys suspended for as long as it lives, whatever ends its life.
class HotkeySuspension {
public:
    explicit HotkeySuspension(HotkeyController& controller);
    ~HotkeySuspension();
    HotkeySuspension(const HotkeySuspension&) = delete;
    HotkeySuspension& operator=(const HotkeySuspension&) = delete;

private:
    QPointer<HotkeyController> _controller;
};
