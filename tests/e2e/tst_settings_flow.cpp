#include "app_session.h"
#include "fake_clipboard_text.h"
#include "fake_platform_services.h"
#include "hotkeys/hotkey_prefs_store.h"
#include "page_fixture.h"
#include "pages/settings/hot_key_dialog.h"
#include "pages/settings/hot_key_recorder.h"
#include "pages/settings/settings_page.h"
#include "pages/settings/shortcut_row.h"
#include "platform/global_hotkeys.h"
#include "services/privacy/privacy_export.h"
#include "theme/quelm_button.h"
#include "widgets/list_tile.h"
#include "x11_other_client.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

constexpr quint16 ctrlAltShift = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT;

// Types keys from another process, as a user would; they reach whichever window has the focus,
// or the program holding a grab of them.
void typeKeys(const QString& keys)
{
    QCOMPARE(QProcess::execute(u"xdotool"_s, {u"key"_s, keys}), 0);
}

// The page redraws by replacing its content, so the shown one of the widgets named `name`.
template<typename Widget> Widget* shown(const QWidget* page, const QString& name)
{
    for (Widget* widget : page->findChildren<Widget*>(name)) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The app's wiring signed in to the real development server, with the real system-wide hotkeys
// of the test display; only the clipboard is a stand-in.
struct Session : AppSession {
    Session()
        : AppSession(realHotkeys(fakePlatformServices()))
        , clipboard(static_cast<FakeClipboardText*>(platform.clipboard.get()))
    {
    }

    static PlatformServices realHotkeys(PlatformServices services)
    {
        services.hotkeys = createGlobalHotkeys();
        return services;
    }

    // Presses `keys` with text on the clipboard; true when a translation was stored.
    bool translatesOn(const QString& keys, std::chrono::milliseconds wait)
    {
        const int before = storedEntries();
        clipboard->text = u"The weather is nice today"_s;
        typeKeys(keys);
        QDeadlineTimer deadline(wait);
        while (!deadline.hasExpired()) {
            QTest::qWait(100);
            if (storedEntries() > before)
                return true;
        }
        return false;
    }

    // Opens the clipboard shortcut's dialog from the settings and gives it once it has the keys.
    HotKeyDialog* openClipboardDialog(SettingsPage* settings)
    {
        auto* row = shown<ShortcutRow>(settings, u"clipboardShortcut"_s);
        QTest::mouseClick(row->findChild<QuelmButton*>(u"changeShortcut"_s), Qt::LeftButton);
        HotKeyDialog* dialog = nullptr;
        [&] {
            QTRY_VERIFY((dialog = window.findChild<HotKeyDialog*>()));
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTRY_VERIFY(dialog->recorder().hasFocus());
        }();
        return dialog;
    }

    QString shownClipboardShortcut(SettingsPage* settings) const
    {
        const ShortcutRow* row = shown<ShortcutRow>(settings, u"clipboardShortcut"_s);
        return row ? row->shortcutText() : QString();
    }

    QString storedClipboardShortcut()
    {
        return context->preferences().value(clipboardHotKeyPreference).toString();
    }

    FakeClipboardText* clipboard;
};

} // namespace

class TestSettingsFlow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh"_s)); }

    // One session: a new clipboard shortcut recorded and in force at once, one another program
    // holds refused, then the data export.
    void shortcutsChangeSystemWideAndTheDataExports()
    {
        Session session;
        QVERIFY(session.start());
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QVERIFY(session.translatesOn(u"ctrl+alt+shift+c"_s, 20s));

        auto* settings = session.openFromDrawer<SettingsPage>(DrawerEntry::settings);
        QVERIFY(settings);
        QTRY_COMPARE(session.shownClipboardShortcut(settings), u"Ctrl+Alt+Shift+C"_s);
        HotKeyDialog* dialog = session.openClipboardDialog(settings);
        // The shortcut in force is recorded, not answered, while the dialog is open.
        typeKeys(u"ctrl+alt+shift+c"_s);
        QTRY_COMPARE(dialog->recorder().shownText(), u"Ctrl+Alt+Shift+C"_s);
        typeKeys(u"ctrl+alt+shift+k"_s);
        QTRY_COMPARE(dialog->recorder().shownText(), u"Ctrl+Alt+Shift+K"_s);
        QPointer<HotKeyDialog> saved = dialog;
        QTest::mouseClick(&dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!saved);
        QTRY_COMPARE(session.shownClipboardShortcut(settings), u"Ctrl+Alt+Shift+K"_s);
        const QString storedK = session.storedClipboardShortcut();
        QVERIFY(!storedK.isEmpty());

        QVERIFY(session.translatesOn(u"ctrl+alt+shift+k"_s, 20s));
        QVERIFY(!session.translatesOn(u"ctrl+alt+shift+c"_s, 1500ms));

        // A hotkey's translation brings the translate page back to the front.
        settings = session.openFromDrawer<SettingsPage>(DrawerEntry::settings);
        QVERIFY(settings);
        QTRY_COMPARE(session.shownClipboardShortcut(settings), u"Ctrl+Alt+Shift+K"_s);
        // Recorded while free, then taken by another program before it is saved.
        dialog = session.openClipboardDialog(settings);
        typeKeys(u"ctrl+alt+shift+j"_s);
        QTRY_COMPARE(dialog->recorder().shownText(), u"Ctrl+Alt+Shift+J"_s);
        X11OtherClient otherProgram;
        QVERIFY(otherProgram.grab('j', ctrlAltShift));
        QTest::mouseClick(&dialog->saveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shownSnackBarText(dialog), u"新快捷键注册失败，已保留原快捷键"_s, 5000);
        QCOMPARE(session.storedClipboardShortcut(), storedK);
        QPointer<HotKeyDialog> refused = dialog;
        session.window.navigator().close(dialog);
        QTRY_VERIFY(!refused);
        QCOMPARE(session.shownClipboardShortcut(settings), u"Ctrl+Alt+Shift+K"_s);
        QVERIFY(session.translatesOn(u"ctrl+alt+shift+k"_s, 20s));

        settings = session.openFromDrawer<SettingsPage>(DrawerEntry::settings);
        QVERIFY(settings);

        const QString exported = privacyExportFolder() + u'/'
            + privacyExportFileName(QDateTime::currentDateTime());
        QTest::mouseClick(shown<ListTile>(settings, u"exportData"_s), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shownSnackBarText(settings), u"已保存到 "_s + exported, 20000);
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Json data = Json::parse(file.readAll().toStdString());
        QCOMPARE(data["account"]["email"].get<std::string>(), std::string("demo@quelm.example"));
        QVERIFY(data["history"].is_array() && !data["history"].empty());
        QCOMPARE(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }
};

QTEST_MAIN(TestSettingsFlow)
#include "tst_settings_flow.moc"
