/*
 * Lays out the shortcut dialog with a message, a spacer and the recorder, remembers the recorder's
 * latest combination, and wires up cancel and save. Save runs as a detached coroutine: it checks
 * the combination, awaits the update callback, stores what is in force, then closes through the
 * navigator or accept(). Each time the dialog is shown, the recorder takes the focus.
 */
#include "pages/settings/hot_key_dialog.h"

#include "app/app_context.h"
#include "core/async.h"
#include "hotkeys/hotkey_prefs.h"
#include "hotkeys/hotkey_prefs_store.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/settings/hot_key_recorder.h"
#include "shell/main_window.h"
#include "theme/quelm_button.h"
#include "theme/quelm_button_style.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_widget_styles.h"

#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr int recorderGap = 24;
constexpr int saveButtonHeight = 40;

// Any kind other than screenshot maps to the clipboard identifier.
QString identifierOf(HotKeyKind kind)
{
    return QString::fromLatin1(kind == HotKeyKind::screenshot ? screenshotHotKeyIdentifier
                                                               : clipboardHotKeyIdentifier);
}

QCoro::Task<> store(QSettings& preferences, HotKeyKind kind, const HotKey& hotKey)
{
    if (kind == HotKeyKind::screenshot)
        co_await saveScreenshotHotKey(preferences, hotKey);
    else
        co_await saveClipboardHotKey(preferences, hotKey);
}

} // namespace

HotKeyDialog::HotKeyDialog(AppContext& context, HotKeyKind kind, const HotKey& current,
                           std::optional<HotKey> other, HotKeyUpdate update, QWidget* parent)
    : PromptDialog(false, parent)
    , _preferences(context.preferences())
    , _kind(kind)
    , _other(std::move(other))
    , _update(std::move(update))
    , _recorder(new HotKeyRecorder(current))
    , _suspension(context.hotkeyController())
{
    const AppLocalizations& texts = AppLocalizations::of(context.mainWindow());
    setTitle(kind == HotKeyKind::screenshot ? texts.recordScreenshotShortcut()
                                            : texts.recordClipboardShortcut());
    addMessage(texts.pressShortcutYouWant());
    auto* spacer = new QWidget;
    // With recorderGap at 24, the spacer is 10 pixels tall.
    spacer->setFixedHeight(recorderGap - 14);
    addContent(spacer);
    addContent(_recorder);
    // Only the last combination pressed is kept for save to read.
    connect(_recorder, &HotKeyRecorder::recorded, this,
            [this](const HotKey& hotKey) { _recorded = hotKey; });

    auto* cancel = new QPushButton(texts.cancel());
    cancel->setAutoDefault(false);
    cancel->setFocusPolicy(Qt::TabFocus);
    cancel->setCursor(Qt::PointingHandCursor);
    quelmStyleTextButton(*cancel);
    addAction(cancel, Outcome::declined);
    _saveButton = new QuelmButton(texts.save(), QuelmButtonStyle::ink());
    _saveButton->setFocusPolicy(Qt::TabFocus);
    _saveButton->setButtonHeight(saveButtonHeight);
    addActionButton(_saveButton);
    connect(_saveButton, &QAbstractButton::clicked, this, [this] { fireAndForget(_save(), QStringLiteral("Save hotkey error: ")); });
}

void HotKeyDialog::showEvent(QShowEvent* event)
{
    PromptDialog::showEvent(event);
    _recorder->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> HotKeyDialog::_save()
{
    // A click does nothing while nothing is recorded, or while an earlier save is still waiting on
    // the update.
    if (!_recorded || _saveButton->isBusy())
        co_return;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const HotKey hotKey = normalizeHotKey(*_recorded, identifierOf(_kind));
    // A normalized combination with no modifier is refused with a hint, and the dialog stays open.
    if (hotKey.modifiers.isEmpty()) {
        quelmPlainSnackBar(this, texts.modifierHint());
        co_return;
    }
    // When no other shortcut is known, this comparison is skipped.
    if (_other && hotKeysEqual(hotKey, *_other)) {
        quelmPlainSnackBar(this, texts.shortcutsMustDiffer());
        co_return;
    }

    // These are copied before the first await because the dialog may be destroyed while waiting.
    // After that, only these locals are touched until self is checked.
    QPointer self = this;
    QSettings* preferences = &_preferences;
    const HotKeyKind kind = _kind;
    _saveButton->setBusy(true);
    const bool inForce = co_await _update(hotKey);
    // What is in force is stored even when the dialog has gone meanwhile.
    if (inForce)
        co_await store(*preferences, kind, hotKey);
    if (!self)
        co_return;
    _saveButton->setBusy(false);
    // Refused: nothing is stored, and the dialog stays open showing a message.
    if (!inForce) {
        quelmPlainSnackBar(this, AppLocalizations::of(*this).shortcutNotRegistered());
        co_return;
    }
    emit saved(hotKey);
    // Closing through the navigator gives whoever pushed the dialog Accepted as its answer.
    if (Navigator* navigator = Navigator::of(this))
        navigator->close(this, int(QDialog::Accepted));
    else
        accept();
}
