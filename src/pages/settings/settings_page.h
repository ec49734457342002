#pragma once

#include "hotkeys/hotkey.h"
#include "pages/account/account_screen.h"
#include "pages/settings/hot_key_dialog.h"

#include <QCoro/QCoroTask>

#include <optional>

class AppContext;
class QVBoxLayout;

// The settings: the two global shortcuts (each changed through the hot-key dialog), the word
// filter, the translation detail, and the legal card with the policies, the data export, the
// deletion request and the ways to reach support. Redrawn whenever the settings, the server's
// configuration or the sign-in state change.
class SettingsPage : public AccountScreen {
    Q_OBJECT

public:
    // `updateScreenshot` and `updateClipboard` put a new combination in force for that shortcut.
    SettingsPage(AppContext& context, HotKeyUpdate updateScreenshot, HotKeyUpdate updateClipboard,
                 QWidget* parent = nullptr);

private:
    QCoro::Task<> _loadHotKeys();
    void _render();
    QWidget* _shortcutsCard();
    QWidget* _filterCard();
    QWidget* _detailCard();
    QWidget* _legalCard();
    // The address support follows up from: the configured one, or a fixed placeholder.
    QString _supportAddress() const;

    QCoro::Task<> _showHotKeyDialog(HotKeyKind kind);
    QCoro::Task<> _exportMyData();
    QCoro::Task<> _confirmDeletionRequest();
    QCoro::Task<> _submitDeletionRequest();

    AppContext& _context;
    HotKeyUpdate _updateScreenshot;
    HotKeyUpdate _updateClipboard;
    std::optional<HotKey> _screenshotHotKey;
    std::optional<HotKey> _clipboardHotKey;
};
