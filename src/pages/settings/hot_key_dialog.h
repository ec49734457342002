#pragma once

#include "app/hotkey_controller.h"
#include "hotkeys/hotkey.h"
#include "widgets/prompt_dialog.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class AppContext;
class HotKeyRecorder;
class QSettings;
class QuelmButton;

// Which shortcut a hot-key dialog edits.
enum class HotKeyKind { screenshot, clipboard };

// Tries to put a new combination in force as a global shortcut in place of the old one and
// answers whether it is.
using HotKeyUpdate = std::function<QCoro::Task<bool>(HotKey)>;

// Records a new combination for one shortcut. Save checks it (a modifier, different from the
// other shortcut), has `update` put it in force, stores it and closes with saved(); a refused
// combination keeps the dialog open and changes nothing. The program's own shortcuts are
// suspended while the dialog lives, so pressing one records it.
class HotKeyDialog : public PromptDialog {
    Q_OBJECT

public:
    HotKeyDialog(AppContext& context, HotKeyKind kind, const HotKey& current,
                 std::optional<HotKey> other, HotKeyUpdate update, QWidget* parent = nullptr);

    HotKeyRecorder& recorder() const { return *_recorder; }
    QuelmButton& saveButton() const { return *_saveButton; }

signals:
    void saved(const HotKey& hotKey);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> _save();

    QSettings& _preferences;
    HotKeyKind _kind;
    std::optional<HotKey> _other;
    HotKeyUpdate _update;
    std::optional<HotKey> _recorded;
    HotKeyRecorder* _recorder;
    QuelmButton* _saveButton;
    HotkeySuspension _suspension;
};
