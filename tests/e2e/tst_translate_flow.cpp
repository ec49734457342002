/*
 * End-to-end tests that drive the signed-in app through its global hotkeys and check what reaches
 * its translation history. Each test starts a SignedInApp session and feeds input through the
 * clipboard, or through a window on screen plus scripted mouse moves. Translation runs in another
 * process, so results are polled with timeouts rather than read once. Two tests first post to the
 * dev server's /__dev endpoints to force a 401 reply or an empty balance, then wait for a dialog
 * by its window title instead of a history row.
 */
#include "signed_in_app.h"

#include <QLabel>
#include <QTest>

using namespace std::chrono_literals;

namespace {

bool dialogShown(const QString& title)
{
    // True while AppProcess::visibleWindows reports at least one window for this title; the QTRY
    // macros poll it until the dialog appears or goes.
    return !AppProcess::visibleWindows(title).isEmpty();
}

} // namespace

class TestTranslateFlow : public QObject {
    Q_OBJECT

private slots:
    void clipboardHotkeyTranslatesAndKeepsHistory()
    {
        SignedInApp session;
        QVERIFY(session.start());
        setClipboard(QStringLiteral("The weather is nice today"));
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        // History rows are written asynchronously, so the count is polled for up to 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(session.historyRows().size(), 1, 20000);
        const auto row = session.historyRows().constFirst();
        // A clipboard translation keeps no image path, so the first field stays empty; the second
        // holds the reply, which must contain the entry whose original is the word weather.
        QCOMPARE(row.first, QString());
        QVERIFY2(row.second.contains(QStringLiteral("\"original\":\"weather\"")),
                 qPrintable(row.second));
    }

    void screenshotHotkeyTranslatesTheSelectedRegion()
    {
        SignedInApp session;
        QVERIFY(session.start());
        // A window beside the app's, showing a known sentence.
        QLabel sentence(QStringLiteral("Good morning"));
        sentence.setWindowFlags(Qt::FramelessWindowHint);
        sentence.setStyleSheet(QStringLiteral("background: white; color: black; font-size: 48px;"));
        // The label covers x 10 to 410 and y 100 to 220; the drag below runs from 12,102 to
        // 405,215, just inside those edges.
        sentence.setGeometry(10, 100, 400, 120);
        sentence.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sentence));
        // Gives the label time to be drawn before the hotkey freezes the screen.
        QTest::qWait(300);

        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+m")));
        // The app hides, then freezes the screen under its selection overlay.
        QVERIFY(AppProcess::waitForNoVisibleWindow(appWindowTitle(), 10s));
        // Lets the overlay come up before the drag; the sleeps and the middle mousemove make
        // press, motion and release arrive as separate events.
        QTest::qWait(1500);
        QVERIFY(AppProcess::runTool(
            QStringLiteral("xdotool"),
            QStringLiteral("mousemove 12 102 sleep 0.2 mousedown 1 sleep 0.2 mousemove 200 160 "
                           "sleep 0.2 mousemove 405 215 sleep 0.2 mouseup 1")
                .split(QLatin1Char(' '))));
        QTRY_COMPARE_WITH_TIMEOUT(session.historyRows().size(), 1, 30000);
        const QString mismatch =
            screenshotRowMismatch(session.historyRows().constFirst(), QStringLiteral("morning"));
        // An empty string means the row matched; otherwise it becomes the failure message.
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void refusedSessionOffersSignIn()
    {
        SignedInApp session;
        QVERIFY(session.start());
        // Every translation is refused, the repeat after the renewal too.
        session.server.post(QStringLiteral("/__dev/faults"),
                            R"({"path":"/api/translate/text","status":401,"message":"Invalid or expired token"})");
        setClipboard(QStringLiteral("hello"));
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        // With every translate request answered 401, the app shows this dialog instead of
        // translating, so no history row may appear.
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("需要登录")), 20000);
        QVERIFY(session.historyRows().isEmpty());
    }

    void creditShortageOffersTopUpAndTheNextPressClosesIt()
    {
        SignedInApp session;
        QVERIFY(session.start());
        session.server.post(QStringLiteral("/__dev/credits"),
                            R"({"email":"demo@quelm.example","balance":0})");
        setClipboard(QStringLiteral("hello"));
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        // A zero balance makes the translation fail with this dialog.
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("岚露余额不足")), 20000);

        session.server.post(QStringLiteral("/__dev/credits"),
                            R"({"email":"demo@quelm.example","balance":100})");
        // With credits restored, the same hotkey both closes the open dialog and translates, so
        // the dialog goes and one row appears.
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialogShown(QStringLiteral("岚露余额不足")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(session.historyRows().size(), 1, 20000);
    }
};

QTEST_MAIN(TestTranslateFlow)
#include "tst_translate_flow.moc"
