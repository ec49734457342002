#include "app_window.h"
#include "signed_in_app.h"
#include "theme/quelm_palette.h"
#include "x11_other_client.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr quint16 ctrlAltShift = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT;
const QString clipboardDialogTitle = QStringLiteral("录制划词快捷键");
// A button narrower than this is not a button the flow presses.
constexpr int buttonMinWidth = 40;
// The drawer's white panel, against the window's left edge, is this wide once it has slid in.
constexpr int drawerMinWidth = 280;
// A dialog's panel is at least this wide.
constexpr int panelMinWidth = 200;

// Grabbed pixels are opaque, so the theme's opaque colours match them exactly.
bool isFieldFill(QRgb pixel)
{
    return pixel == QuelmPalette::neutralFieldFill;
}

bool isPanel(QRgb pixel)
{
    return pixel == QuelmPalette::surface;
}

bool isSnackBar(QRgb pixel)
{
    return pixel == QuelmPalette::inverseSurface;
}

// The main button's translucent ink over the panel.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 60;
}

struct Session : SignedInApp {
    // Presses `keys` with text on the clipboard; true when a translation was stored within `wait`.
    bool translatesOn(const QString& keys, std::chrono::milliseconds wait)
    {
        const qsizetype before = historyRows().size();
        setClipboard(QStringLiteral("The weather is nice today"));
        return pressKeys(keys)
            && AppProcess::waitUntil(wait, [&] { return historyRows().size() > before; });
    }

    QString storedClipboardShortcut() const
    {
        return QSettings(home.filePath(QStringLiteral("config/Quelm/quelm.conf")), QSettings::IniFormat)
            .value(QStringLiteral("clipboard_hotkey"))
            .toString();
    }

    // Opens the settings from the translate page's drawer; the window, once the page shows.
    std::optional<AppWindow> openSettings()
    {
        std::optional<AppWindow> window = AppWindow::waitFor(appWindowTitle(), 5s);
        // The menu button leads the app bar; the opened drawer puts the focus on its first entry
        // and Settings is its fifth.
        if (!window || !window->click({28, 28}))
            return std::nullopt;
        const auto drawerOpen = [&] {
            const QList<QRect> areas = window->filledAreas(isPanel, drawerMinWidth);
            return std::any_of(areas.begin(), areas.end(),
                               [](const QRect& area) { return area.left() == 0; });
        };
        if (!AppProcess::waitUntil(5s, drawerOpen)
            || !pressKeys(QStringLiteral("Tab Tab Tab Tab space")))
            return std::nullopt;
        // The two shortcut rows' Change buttons are the page's first field-coloured buttons.
        if (!AppProcess::waitUntil(5s, [&] { return changeButtons(*window).size() >= 2; }))
            return std::nullopt;
        return window;
    }

    static QList<QRect> changeButtons(const AppWindow& window)
    {
        return window.filledAreas(isFieldFill, buttonMinWidth);
    }

    // Opens the clipboard shortcut's dialog from the settings page in `window`.
    std::optional<AppWindow> openClipboardDialog(const AppWindow& window)
    {
        if (!window.click(changeButtons(window).at(1).center()))
            return std::nullopt;
        std::optional<AppWindow> dialog = AppWindow::waitFor(clipboardDialogTitle, 5s);
        // The recorder takes the focus once the dialog is shown.
        QTest::qWait(300);
        return dialog;
    }

    // The lowest dark button on the dialog's white panel.
    static std::optional<QRect> saveButton(const AppWindow& dialog)
    {
        // Only the panel is white; the recorder's box cuts it in two.
        QRect panel;
        for (const QRect& part : dialog.filledAreas(isPanel, panelMinWidth))
            panel |= part;
        QList<QRect> buttons = dialog.filledAreas(isInk, buttonMinWidth);
        buttons.removeIf([&](const QRect& button) { return !panel.contains(button); });
        if (buttons.isEmpty())
            return std::nullopt;
        return buttons.constLast();
    }
};

// The data export the app wrote somewhere below `home`, parsed.
std::optional<QJsonObject> exportedData(const TempHome& home, QFile::Permissions* permissions)
{
    QDirIterator files(home.path(), {QStringLiteral("quelm-data-export-*.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    if (!files.hasNext())
        return std::nullopt;
    QFile file(files.next());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    *permissions = file.permissions();
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TestSettingsFlow : public QObject {
    Q_OBJECT

private slots:
    // One app start: a new clipboard shortcut recorded and in force at once, one another
    // program holds refused, then the data export.
    void shortcutsChangeSystemWideAndTheDataExports()
    {
        Session session;
        QVERIFY(session.start());
        QVERIFY(session.translatesOn(QStringLiteral("ctrl+alt+shift+c"), 20s));

        const QString storedC = session.storedClipboardShortcut();
        std::optional<AppWindow> window = session.openSettings();
        QVERIFY(window);
        std::optional<AppWindow> dialog = session.openClipboardDialog(*window);
        QVERIFY(dialog);
        // The shortcut in force is recorded, not answered, while the dialog is open.
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+k")));
        std::optional<QRect> save = Session::saveButton(*dialog);
        QVERIFY(save);
        QVERIFY(dialog->click(save->center()));
        QVERIFY(AppProcess::waitForNoVisibleWindow(clipboardDialogTitle, 5s));
        QTRY_VERIFY(session.storedClipboardShortcut() != storedC);
        const QString storedK = session.storedClipboardShortcut();
        QCOMPARE(session.historyRows().size(), 1);

        QVERIFY(session.translatesOn(QStringLiteral("ctrl+alt+shift+k"), 20s));
        QVERIFY(!session.translatesOn(QStringLiteral("ctrl+alt+shift+c"), 1500ms));

        // Recorded while free, then taken by another program before it is saved: refused, the
        // dialog stays for another try and the shortcut in force stays.
        window = session.openSettings();
        QVERIFY(window);
        dialog = session.openClipboardDialog(*window);
        QVERIFY(dialog);
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+j")));
        {
            X11OtherClient otherProgram;
            QVERIFY(otherProgram.grab('j', ctrlAltShift));
            save = Session::saveButton(*dialog);
            QVERIFY(save);
            QVERIFY(dialog->click(save->center()));
            // The refusal's snack bar, the only one a combination with modifiers can bring.
            QVERIFY(AppProcess::waitUntil(
                5s, [&] { return !dialog->filledAreas(isSnackBar, panelMinWidth).isEmpty(); }));
            QVERIFY(!AppProcess::visibleWindows(clipboardDialogTitle).isEmpty());
            QCOMPARE(session.storedClipboardShortcut(), storedK);
            // Cancel stands left of Save.
            QVERIFY(dialog->click(save->center() - QPoint(save->width(), 0)));
            QVERIFY(AppProcess::waitForNoVisibleWindow(clipboardDialogTitle, 5s));
        }
        QVERIFY(session.translatesOn(QStringLiteral("ctrl+alt+shift+k"), 20s));
        QCOMPARE(session.storedClipboardShortcut(), storedK);

        // The export row sits a fixed distance above the end of the scrolled-down page.
        window = session.openSettings();
        QVERIFY(window);
        const int height = window->grab().height();
        QVERIFY(window->scrollDown({215, height / 2}, 20));
        QVERIFY(window->click({80, height - 357}));
        QFile::Permissions permissions;
        std::optional<QJsonObject> data;
        QTRY_VERIFY_WITH_TIMEOUT((data = exportedData(session.home, &permissions)), 20000);
        QCOMPARE(data->value(QStringLiteral("account"))[QStringLiteral("email")].toString(),
                 QStringLiteral("demo@quelm.example"));
        QVERIFY(!data->value(QStringLiteral("history")).toArray().isEmpty());
        QCOMPARE(permissions & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }
};

QTEST_MAIN(TestSettingsFlow)
#include "tst_settings_flow.moc"
