/*
 * Tests the hotkey controller against a fake backend: registering stored hotkeys, swapping one
 * action's hotkey, suspending and resuming, and reporting a later failure. The fake lets a test
 * mark combinations as held elsewhere, make unregistering fail, and press a hotkey by identifier.
 * Checks read back what the fake holds, what the controller reports for each action and which
 * signals it emits. Most cases use a fixture with the default screenshot and clipboard hotkeys
 * registered from a fresh preferences file in a temporary directory.
 */
#include "app/hotkey_controller.h"
#include "await_task.h"
#include "fake_global_hotkeys.h"
#include "hotkeys/hotkey_prefs.h"
#include "hotkeys/hotkey_prefs_store.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Action = HotkeyController::Action;

// Copy of a hotkey with only the usage code replaced; identifier and modifiers stay.
HotKey withKey(HotKey hotKey, quint32 usageCode)
{
    hotKey.usageCode = usageCode;
    return hotKey;
}

// A controller over fake hotkeys, with the defaults registered.
struct Fixture {
    // Awaited in the constructor, so every test starts with both defaults held by the fake.
    Fixture() { awaitTask(controller.registerStored(preferences)); }

    // Order matters: the settings path needs the directory, and the controller is built over the
    // fake, so both come before it and are destroyed after it.
    QTemporaryDir dir;
    QSettings preferences{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    FakeGlobalHotkeys hotkeys;
    HotkeyController controller{hotkeys};
};

} // namespace

// Needed so HotKey can be a test data column and be fetched back.
Q_DECLARE_METATYPE(HotKey)

class TestHotkeyController : public QObject {
    Q_OBJECT

private slots:
    void storedHotkeysAreRegisteredAndAnswerPresses()
    {
        QTemporaryDir dir;
        QSettings preferences(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        const HotKey storedClipboard = withKey(defaultClipboardHotKey(), 0x70007); // D
        awaitTask(saveClipboardHotKey(preferences, storedClipboard));
        FakeGlobalHotkeys hotkeys;
        // Another program holds the default screenshot hotkey: the clipboard one still works.
        hotkeys.heldElsewhere.append(defaultScreenshotHotKey());
        HotkeyController controller(hotkeys);
        QSignalSpy changed(&controller, &HotkeyController::hotKeysChanged);
        QSignalSpy clipboardPresses(&controller, &HotkeyController::clipboardPressed);

        // The screenshot default fails as held elsewhere, yet the stored clipboard hotkey is
        // registered, and hotKeysChanged fires once for the whole pass.
        awaitTask(controller.registerStored(preferences));

        QCOMPARE(hotkeys.registered(), QList<HotKey>{storedClipboard});
        QCOMPARE(controller.hotKey(Action::clipboard), storedClipboard);
        QCOMPARE(changed.size(), 1);
        QVERIFY(hotkeys.press(QStringLiteral("clipboardTranslate")));
        // Retried because the press signal may be delivered after press returns.
        QTRY_COMPARE(clipboardPresses.size(), 1);
    }

    void swap_data()
    {
        QTest::addColumn<HotKey>("wanted");
        QTest::addColumn<bool>("inForce");

        const HotKey screenshot = defaultScreenshotHotKey();
        QTest::newRow("free combination") << withKey(screenshot, 0x70012) << true;
        // The identifier follows the hotkey being swapped, whatever the recorder gave.
        QTest::newRow("recorded under another identifier")
            << withKey(defaultClipboardHotKey(), 0x70012) << true;
        // The fixture marks this combination as held elsewhere in every row of swap.
        QTest::newRow("held by another program") << withKey(screenshot, 0x70011) << false;
        // The clipboard hotkey's own combination cannot also be the screenshot's, so the swap is
        // refused.
        QTest::newRow("the clipboard hotkey's combination") << defaultClipboardHotKey() << false;
    }

    void swap()
    {
        QFETCH(HotKey, wanted);
        QFETCH(bool, inForce);
        Fixture f;
        f.hotkeys.heldElsewhere.append(withKey(defaultScreenshotHotKey(), 0x70011));
        QSignalSpy changed(&f.controller, &HotkeyController::hotKeysChanged);
        QSignalSpy presses(&f.controller, &HotkeyController::screenshotPressed);

        // swap answers synchronously: true only when the wanted combination is now in force.
        QCOMPARE(f.controller.swap(Action::screenshot, wanted), inForce);

        // On success the controller holds the wanted combination under the screenshot identifier;
        // on refusal it keeps the default.
        const HotKey expected = inForce
                                    ? normalizeHotKey(wanted, QStringLiteral("captureAndTranslate"))
                                    : defaultScreenshotHotKey();
        QCOMPARE(f.controller.hotKey(Action::screenshot), expected);
        QVERIFY(f.hotkeys.registered().contains(expected));
        QVERIFY(f.hotkeys.registered().contains(defaultClipboardHotKey()));
        QCOMPARE(changed.size(), inForce ? 1 : 0);
        // Whether or not the swap succeeded, the screenshot identifier must still answer presses.
        QVERIFY(f.hotkeys.press(QStringLiteral("captureAndTranslate")));
        QTRY_COMPARE(presses.size(), 1);
    }

    void swapKeepsEverythingWhenTheOldHotkeyCannotBeReleased()
    {
        Fixture f;
        // Releasing the old hotkey now fails, so the swap must refuse before taking the new one.
        f.hotkeys.unregisterError = QStringLiteral("system refused");

        QVERIFY(!f.controller.swap(Action::clipboard, withKey(defaultClipboardHotKey(), 0x70012)));

        QCOMPARE(f.controller.hotKey(Action::clipboard), defaultClipboardHotKey());
        // Both hotkeys are still held; nothing was released or doubled.
        QCOMPARE(f.hotkeys.registered().size(), 2);
    }

    void suspensionReleasesTheKeysUntilTheLastResume()
    {
        Fixture f;
        // Suspensions are counted: two suspends need two resumes before the keys are taken again.
        f.controller.suspend();
        f.controller.suspend();
        QVERIFY(f.hotkeys.registered().isEmpty());

        f.controller.resume();
        QVERIFY(f.hotkeys.registered().isEmpty());
        f.controller.resume();
        QCOMPARE(f.hotkeys.registered().size(), 2);

        // A resume without a suspension holds nothing twice.
        f.controller.resume();
        QCOMPARE(f.hotkeys.registered().size(), 2);
    }

    // A recorder saves while the hotkeys are suspended: the answer must hold once it closes.
    void swapWhileSuspendedTakesEffectOnResume()
    {
        Fixture f;
        const HotKey taken = withKey(defaultScreenshotHotKey(), 0x70011);
        const HotKey free = withKey(defaultScreenshotHotKey(), 0x70012);
        f.hotkeys.heldElsewhere.append(taken);
        f.controller.suspend();

        // While suspended the swap still checks the combination: the one held elsewhere is
        // refused, the free one accepted, yet nothing is registered until resume.
        QVERIFY(!f.controller.swap(Action::screenshot, taken));
        QVERIFY(f.controller.swap(Action::screenshot, free));
        QVERIFY(f.hotkeys.registered().isEmpty());

        f.controller.resume();
        QCOMPARE(f.hotkeys.registered().size(), 2);
        QVERIFY(f.hotkeys.registered().contains(free));
    }

    void hotkeysTheDesktopTakesBackAreAnnounced()
    {
        Fixture fixture;
        QSignalSpy unavailable(&fixture.controller, &HotkeyController::hotKeysUnavailable);

        // The fake reports a failure after registration; the controller passes its message on
        // synchronously, so no retry is needed.
        fixture.hotkeys.failLater(QStringLiteral("The desktop did not allow the shortcuts"));

        QCOMPARE(unavailable.size(), 1);
        QCOMPARE(unavailable.constFirst().constFirst().toString(),
                 QStringLiteral("The desktop did not allow the shortcuts"));
    }
};

QTEST_MAIN(TestHotkeyController)
#include "tst_hotkey_controller.moc"
