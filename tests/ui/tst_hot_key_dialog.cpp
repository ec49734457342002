/*
 * Drives the screenshot shortcut's dialog inside a test window. Each case records keys in the
 * dialog's recorder, clicks save, then checks the snack bar, the saved signal, the stored
 * preference and which hotkeys the fake backend holds. The fixture registers the stored shortcuts
 * before opening the dialog. Its update callback counts its calls and swaps the screenshot hotkey
 * in the controller, so the count shows whether a save got past the dialog's own checks. While the
 * dialog is open nothing is registered, and closing or deleting it must put the old shortcuts back
 * in force.
 */
#include "config/market_config.h"
#include "hotkeys/hotkey_prefs.h"
#include "hotkeys/hotkey_prefs_store.h"
#include "l10n/app_localizations.h"
#include "page_fixture.h"
#include "page_test_window.h"
#include "pages/settings/hot_key_dialog.h"
#include "pages/settings/hot_key_recorder.h"
#include "theme/quelm_button.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using Action = HotkeyController::Action;

// Usage code a K press is expected to carry; both the held-elsewhere entry and the expected saved
// hotkey are built from it, so they match what pressing K records.
constexpr quint32 keyK = 0x7000e;

// Wraps the controller's synchronous swap in a task, because the dialog's update callback must
// return a task of bool; the task's result is whatever swap returned.
QCoro::Task<bool> swapScreenshot(HotkeyController* controller, HotKey hotKey)
{
    co_return controller->swap(Action::screenshot, hotKey);
}

// Builds a hotkey for one usage code with all three modifiers in Control, Alt, Shift order, the
// order the saved and expected hotkeys are compared in.
HotKey ctrlAltShift(quint32 usage, const char* identifier)
{
    return HotKey{QLatin1String(identifier), usage,
                  {HotKeyModifier::control, HotKeyModifier::alt, HotKeyModifier::shift}};
}

// The screenshot shortcut's dialog over the settings' window, with the stored shortcuts in
// force; the clipboard shortcut is given with its modifiers in another order.
struct Fixture {
    Fixture()
    {
        HotkeyController& controller = context().hotkeyController();
        // Puts the shortcuts in force before the dialog opens, so the tests can watch the dialog
        // release them and the close put them back; with nothing stored these are the defaults.
        awaitTask(controller.registerStored(context().preferences()));
        HotKey clipboard = defaultClipboardHotKey();
        // Reordering the clipboard shortcut's modifiers makes the refused row for Ctrl+Alt+Shift+C
        // show that the dialog compares combinations regardless of modifier order.
        clipboard.modifiers = {HotKeyModifier::shift, HotKeyModifier::control, HotKeyModifier::alt};
        dialog = new HotKeyDialog(context(), HotKeyKind::screenshot, defaultScreenshotHotKey(),
                                  clipboard, [this, &controller](HotKey hotKey) {
                                      // Reached only by a save that passes the dialog's own
                                      // checks; the refused rows expect 0 calls, or 1 when the
                                      // controller itself refuses.
                                      ++updates;
                                      return swapScreenshot(&controller, std::move(hotKey));
                                  });
        window.open(dialog.data());
        // Keys are pressed into the recorder, so it must hold the focus before any case starts.
        QTRY_VERIFY(dialog->recorder().hasFocus());
    }

    AppContext& context() { return window.context; }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(&dialog->recorder(), key, modifiers);
    }
    void save() { QTest::mouseClick(&dialog->saveButton(), Qt::LeftButton); }
    QString snackBar() { return shownSnackBarText(dialog); }
    // What the preferences hold for the screenshot shortcut; null when nothing is stored.
    QString stored() { return context().preferences().value(screenshotHotKeyPreference).toString(); }
    // Labels each hotkey the fake backend holds as identifier=combination, sorted so comparisons
    // do not depend on registration order.
    QStringList registeredLabels() const
    {
        QStringList labels;
        for (const HotKey& hotKey : window.hotkeys->registered())
            labels.append(hotKey.identifier + QLatin1Char('=') + formatHotKey(hotKey));
        labels.sort();
        return labels;
    }

    PageTestWindow window{false};
    // QPointer becomes null once the dialog is destroyed, which is how the tests see it close.
    QPointer<HotKeyDialog> dialog;
    int updates = 0;
};

// The backend's hotkeys with only the defaults in force, in the sorted form registeredLabels
// returns.
const QStringList defaultsInForce{QStringLiteral("captureAndTranslate=Ctrl+Alt+Shift+M"),
                                  QStringLiteral("clipboardTranslate=Ctrl+Alt+Shift+C")};

} // namespace

class TestHotKeyDialog : public QObject {
    Q_OBJECT

private slots:
    // The interface speaks the market's language, as the app root sets it.
    void initTestCase() { QLocale::setDefault(QLocale(MarketConfig::locale())); }

    void refusedCombinationsKeepTheDialogOpenAndChangeNothing_data()
    {
        QTest::addColumn<Qt::Key>("key"); // Qt::Key_unknown: nothing pressed
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QString>("snackBar");
        QTest::addColumn<int>("updates");

        const AppLocalizations& texts = AppLocalizations::forMarket();
        const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
        // With nothing pressed the modifiers column is unused; the save shows no text and never
        // reaches the callback.
        QTest::newRow("nothing recorded") << Qt::Key_unknown << all << false << QString() << 0;
        QTest::newRow("no modifier")
            << Qt::Key_K << Qt::KeyboardModifiers() << false << texts.modifierHint() << 0;
        QTest::newRow("the other shortcut, modifiers in another order")
            << Qt::Key_C << all << false << texts.shortcutsMustDiffer() << 0;
        // The only row that passes the dialog's checks: the callback runs once, and the controller
        // refuses because the combination is held elsewhere.
        QTest::newRow("held by another program")
            << Qt::Key_K << all << true << texts.shortcutNotRegistered() << 1;
    }
    void refusedCombinationsKeepTheDialogOpenAndChangeNothing()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, heldElsewhere);
        QFETCH(QString, snackBar);
        QFETCH(int, updates);
        Fixture f;
        if (heldElsewhere)
            f.window.hotkeys->heldElsewhere.append(ctrlAltShift(keyK, "other program"));
        if (key != Qt::Key_unknown)
            f.press(key, modifiers);
        // Created after the key presses, so it counts only what the save click below leads to.
        QSignalSpy saved(f.dialog.data(), &HotKeyDialog::saved);

        f.save();
        // Retried because the callback's task and the snack bar may finish after the click
        // returns.
        QTRY_COMPARE(f.updates, updates);
        QTRY_COMPARE(f.snackBar(), snackBar);
        QVERIFY(f.dialog && f.dialog->isVisible());
        QVERIFY(saved.isEmpty());
        // Null rather than merely empty: no value was written for the screenshot shortcut.
        QVERIFY(f.stored().isNull());

        // Cancel leaves, and the old shortcuts are back in force.
        QVERIFY(f.window.hotkeys->registered().isEmpty());
        // Closing through the navigator is the cancel path; the defaults must be in force only
        // once the dialog is gone.
        f.window.window.navigator().close(f.dialog);
        QTRY_VERIFY(!f.dialog);
        QCOMPARE(f.registeredLabels(), defaultsInForce);
    }

    void aNewCombinationIsPutInForceStoredAndReported()
    {
        Fixture f;
        QSignalSpy saved(f.dialog.data(), &HotKeyDialog::saved);
        f.press(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        f.save();

        // A successful save closes the dialog, which nulls the QPointer.
        QTRY_VERIFY(!f.dialog);
        QCOMPARE(saved.size(), 1);
        // The saved hotkey carries the screenshot identifier, K's usage code and the three
        // modifiers.
        const HotKey expected = ctrlAltShift(keyK, screenshotHotKeyIdentifier);
        QCOMPARE(saved.first().first().value<HotKey>(), expected);
        QCOMPARE(f.stored(), hotKeyStorageText(expected));
        // Only the screenshot entry changes to K; the clipboard shortcut stays as it was.
        QCOMPARE(f.registeredLabels(),
                 (QStringList{QStringLiteral("captureAndTranslate=Ctrl+Alt+Shift+K"),
                              QStringLiteral("clipboardTranslate=Ctrl+Alt+Shift+C")}));
    }

    // While the dialog is open, pressing the shortcut in force records it instead of reaching
    // the program.
    void theProgramsShortcutsRestWhileTheDialogIsOpen()
    {
        Fixture f;
        QVERIFY(f.window.hotkeys->registered().isEmpty());
        // With nothing registered the press reaches no handler, so press returns false.
        QVERIFY(!f.window.hotkeys->press(QString::fromLatin1(screenshotHotKeyIdentifier)));
        // Deleting the dialog outright, not just closing it, must also put the shortcuts back in
        // force.
        delete f.dialog.data();
        QCOMPARE(f.registeredLabels(), defaultsInForce);
    }
};

QTEST_MAIN(TestHotKeyDialog)
#include "tst_hot_key_dialog.moc"
