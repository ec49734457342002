/*
 * Tests the shortcut recorder on its own inside a plain dialog. It shows the shortcut it was
 * given, emits recorded with a HotKey once a non-modifier key is pressed with its modifiers, and
 * keeps keys a dialog would normally act on. The fixture's spy listens from construction, so every
 * emission in a test counts, and lastLabel formats the latest one.
 */
#include "hotkeys/hotkey_prefs.h"
#include "pages/settings/hot_key_recorder.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Lets the spy's QVariant arguments be turned back into HotKey with value<HotKey>().
Q_DECLARE_METATYPE(HotKey)

namespace {

// The recorder with the focus inside a dialog, as the settings page shows it.
struct Fixture {
    // The dialog member is constructed first; the layout then reparents the recorder into it, so
    // the dialog owns and deletes it and the raw pointer never needs freeing.
    Fixture()
        : recorder(new HotKeyRecorder(defaultClipboardHotKey()))
        , recorded(recorder, &HotKeyRecorder::recorded)
    {
        (new QVBoxLayout(&dialog))->addWidget(recorder);
        dialog.show();
        recorder->setFocus();
        // Focus comes only after the dialog is shown, so each test waits for it and starts as the
        // settings page would.
        QTRY_VERIFY(recorder->hasFocus());
    }

    QString lastLabel() const
    {
        // Empty when nothing was recorded; otherwise the formatted first argument of the latest
        // emission.
        return recorded.isEmpty() ? QString()
                                  : formatHotKey(recorded.last().first().value<HotKey>());
    }

    QDialog dialog;
    HotKeyRecorder* recorder;
    QSignalSpy recorded;
};

} // namespace

class TestHotKeyRecorder : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheCurrentShortcut()
    {
        Fixture f;
        // The default clipboard shortcut, shown before any key is pressed.
        QCOMPARE(f.recorder->shownText(), QStringLiteral("Ctrl+Alt+Shift+C"));
        QVERIFY(f.recorded.isEmpty());
    }

    // Pressing the shortcut in force records it, the same as any other combination.
    void aCombinationIsPressedModifiersFirst_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("the current shortcut") << Qt::Key_C << "Ctrl+Alt+Shift+C";
        QTest::newRow("another key") << Qt::Key_K << "Ctrl+Alt+Shift+K";
    }
    void aCombinationIsPressedModifiersFirst()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, label);
        Fixture f;
        Qt::KeyboardModifiers held;
        // Each modifier is pressed with those held so far, Control, then Control+Alt, then all
        // three, as a keyboard reports them.
        for (const auto& [modifierKey, modifier] :
             {std::pair{Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Alt, Qt::AltModifier},
              {Qt::Key_Shift, Qt::ShiftModifier}}) {
            held |= modifier;
            QTest::keyPress(f.recorder, modifierKey, held);
        }
        // Modifiers alone end nothing.
        QVERIFY(f.recorded.isEmpty());
        // Only the final key, carrying all three held modifiers, completes a recording.
        QTest::keyClick(f.recorder, key, held);
        QCOMPARE(f.lastLabel(), label);
        QCOMPARE(f.recorder->shownText(), label);
    }

    void keysADialogWouldTakeAreRecordedAndTheDialogStays_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("label");
        // Escape, Enter and Tab would normally close the dialog or move focus; here each is
        // recorded instead, and Return is labelled Enter.
        QTest::newRow("Esc") << Qt::Key_Escape << Qt::KeyboardModifiers() << "Esc";
        QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier)
                               << "Alt+Enter";
        QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ControlModifier)
                             << "Ctrl+Tab";
    }
    void keysADialogWouldTakeAreRecordedAndTheDialogStays()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, label);
        Fixture f;
        QTest::keyClick(f.recorder, key, modifiers);
        QCOMPARE(f.lastLabel(), label);
        QVERIFY(f.dialog.isVisible());
        QVERIFY(f.recorder->hasFocus());
    }

    void theLastCombinationWins()
    {
        Fixture f;
        // Two recordings, F5 alone and then Ctrl with keypad 1; the spy keeps both, and the keypad
        // modifier shows as Num in the last label.
        QTest::keyClick(f.recorder, Qt::Key_F5);
        QTest::keyClick(f.recorder, Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(f.recorded.size(), 2);
        QCOMPARE(f.lastLabel(), QStringLiteral("Ctrl+Num 1"));
    }
};

QTEST_MAIN(TestHotKeyRecorder)
#include "tst_hot_key_recorder.moc"
