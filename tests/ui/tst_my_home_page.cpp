#include "app/app_context.h"
#include "shell/main_window.h"
#include "pages/translate/my_home_page.h"
#include "navigation/navigator.h"
#include "pages/translate/translate_page_view.h"
#include "await_task.h"
#include "fake_platform_services.h"
#include "memory_token_store.h"
#include "services/net/api_client.h"
#include "services/history/database_service.h"
#include "temp_home.h"
#include "test_http_server.h"
#include "hotkeys/hotkey_prefs.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString textPath = QStringLiteral("/api/translate/text");

QByteArray answerWithWord(const char* original)
{
    return QByteArray(R"({"code":200,"message":"ok","data":{"words":[{"original":")") + original
           + R"(","translation":"x"}]}})";
}

// The translate page in a window, with fake platform services and a scripted server.
struct Fixture {
    explicit Fixture(bool showWindow = true)
        : platform(fakePlatformServices())
        , hotkeys(static_cast<FakeGlobalHotkeys*>(platform.hotkeys.get()))
        , clipboard(static_cast<FakeClipboardText*>(platform.clipboard.get()))
        , capture(static_cast<FakeRegionCapture*>(platform.regionCapture.get()))
        , client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , database(home.filePath(QStringLiteral("history.db")))
        , context(window, std::move(platform), client, database)
    {
        context.preferences().setValue("onboarding_seen_v1", true);
        page = new MyHomePage(context, QStringLiteral("青岚"));
        window.navigator().setRoot(page);
        if (showWindow)
            window.show();
        // Hotkeys are registered once the page has started.
        QTRY_COMPARE(hotkeys->registered().size(), 2);
    }

    const TranslatePageViewState& state() const { return page->view().state(); }

    // First: the preferences the context opens must live in the temporary home.
    struct IsolatedHome : TempHome {
        IsolatedHome() { applyToCurrentProcess(); }
    } home;
    PlatformServices platform;
    FakeGlobalHotkeys* hotkeys;
    FakeClipboardText* clipboard;
    FakeRegionCapture* capture;
    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    MainWindow window;
    DatabaseService database;
    AppContext context;
    MyHomePage* page = nullptr;
};

} // namespace

class TestMyHomePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void readyStatusNamesBothHotkeys()
    {
        Fixture f;
        QCOMPARE(f.state().statusText,
                 QStringLiteral("快捷键已就绪\n截图: Ctrl+Alt+Shift+M\n划词: Ctrl+Alt+Shift+C"));
        QCOMPARE(f.state().statusTone, StatusTone::idle);
    }

    // The page starts after the window's first frame, or a little later when nothing paints
    // (a window on another workspace): the hotkeys work either way.
    void hotkeysStartWithoutAPaintedWindow()
    {
        Fixture f(false);
        QVERIFY(!f.window.isVisible());
        QCOMPARE(f.window.paintedFrames(), 0u);
    }

    void clipboardWithoutTextClearsTheResult()
    {
        Fixture f;
        f.server.answer("POST", textPath, TestHttpServer::json(answerWithWord("hello")));
        f.clipboard->text = QStringLiteral("hello");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_VERIFY(f.state().result.has_value());

        f.clipboard->text.reset(); // an image, say
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_COMPARE(f.state().statusText, QStringLiteral("剪贴板为空或不是文本"));
        QVERIFY(!f.state().result);
        QCOMPARE(f.server.requests("POST", textPath).size(), 1);
    }

    void cancelledCaptureBringsTheWindowBack()
    {
        Fixture f;
        QVERIFY(f.hotkeys->press(QStringLiteral("captureAndTranslate")));
        QTRY_COMPARE(f.state().statusText, QStringLiteral("截图取消"));
        QVERIFY(f.window.isVisible());
        QVERIFY(!f.state().capturedImagePath);
        QCOMPARE(f.capture->requestedPaths.size(), 1);
        QVERIFY(f.capture->requestedPaths.constFirst().contains(QStringLiteral("quelm_screenshots/screenshot-")));
    }

    void theLatestPressWins()
    {
        Fixture f;
        f.server.handle("POST", textPath, [](const TestHttpServer::Request& request) {
            const bool first = request.body.contains("first");
            return TestHttpServer::json(answerWithWord(first ? "first" : "second"))
                .delayedBy(first ? 600ms : 0ms);
        });
        f.clipboard->text = QStringLiteral("first");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_COMPARE(f.server.requests("POST", textPath).size(), 1);
        f.clipboard->text = QStringLiteral("second");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_VERIFY(f.state().result.has_value());
        QTest::qWait(900); // the slow first answer has arrived by now
        QCOMPARE(f.state().result->words.constFirst().original, QStringLiteral("second"));
    }

    void swappingToAHeldHotkeyKeepsTheOldOne()
    {
        Fixture f;
        HotKey taken = defaultScreenshotHotKey();
        taken.usageCode = 0x70011; // N
        f.hotkeys->heldElsewhere.append(taken);
        QCOMPARE(awaitTask(f.page->_updateScreenshotHotKey(taken)), false);
        QVERIFY(f.hotkeys->registered().contains(defaultScreenshotHotKey()));

        HotKey free = taken;
        free.usageCode = 0x70012; // O
        QCOMPARE(awaitTask(f.page->_updateScreenshotHotKey(free)), true);
        QVERIFY(f.state().statusText.contains(QStringLiteral("Ctrl+Alt+Shift+O")));
    }
};

QTEST_MAIN(TestMyHomePage)
#include "tst_my_home_page.moc"
