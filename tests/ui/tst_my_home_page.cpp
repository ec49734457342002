#include "app/app_context.h"
#include "shell/main_window.h"
#include "pages/translate/my_home_page.h"
#include "navigation/navigator.h"
#include "pages/translate/translate_page_view.h"
#include "await_task.h"
#include "fake_platform_services.h"
#include "providers/user_provider.h"
#include "memory_token_store.h"
#include "services/net/api_client.h"
#include "services/history/database_service.h"
#include "temp_home.h"
#include "test_http_server.h"
#include "hotkeys/hotkey_prefs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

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
        const QString path = f.capture->requestedPaths.constFirst();
        QVERIFY(path.contains(QStringLiteral("quelm_screenshots/screenshot-")));
        // Kept for the history: in the user's own data folder, readable by the user alone.
        QVERIFY(!path.startsWith(QDir::tempPath()));
        QCOMPARE(QFileInfo(QFileInfo(path).path()).permissions() & 0x0077,
                 QFileDevice::Permissions());
    }

    void hotkeysWaitWhileTheRegionIsBeingSelected()
    {
        Fixture f;
        f.capture->selectionTime = 400ms;
        f.clipboard->text = QStringLiteral("hello");
        QVERIFY(f.hotkeys->press(QStringLiteral("captureAndTranslate")));
        QTRY_COMPARE(f.capture->requestedPaths.size(), 1);
        QVERIFY(f.hotkeys->press(QStringLiteral("captureAndTranslate")));
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));

        QTRY_COMPARE(f.state().statusText, QStringLiteral("截图取消"));
        QCOMPARE(f.capture->requestedPaths.size(), 1);
        QVERIFY(f.server.requests("POST", textPath).isEmpty());
    }

    void foreignScreenshotFolderIsRefusedWithAClearMessage()
    {
        Fixture f;
        const QString folder = QDir(QStandardPaths::writableLocation(
                                        QStandardPaths::AppLocalDataLocation))
                                   .filePath(QStringLiteral("quelm_screenshots"));
        QVERIFY(QDir().mkpath(folder));
        const uid_t nobody = 65534;
        if (::chown(QFile::encodeName(folder).constData(), nobody, nobody) != 0)
            QSKIP("handing a folder to another user needs root");

        QVERIFY(f.hotkeys->press(QStringLiteral("captureAndTranslate")));
        QTRY_VERIFY(f.state().statusText.startsWith(QStringLiteral("出错: 截图文件夹不是你独有的")));
        QVERIFY(f.capture->requestedPaths.isEmpty());
        QVERIFY(f.window.isVisible());
        QVERIFY(QDir().rmdir(folder));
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
        // Not shown, but charged for: the first translation is in the history too.
        QCOMPARE(awaitTask(f.database.getHistories()).size(), 2);
    }

    void splitOfAnOlderResultDoesNotReachANewerOne()
    {
        Fixture f;
        f.server.handle("POST", textPath, [](const TestHttpServer::Request& request) {
            if (request.body.contains(R"("text":"take off")"))
                return TestHttpServer::json(answerWithWord("take off"));
            if (request.body.contains(R"("text":"take")"))
                return TestHttpServer::json(answerWithWord("take")).delayedBy(400ms);
            return TestHttpServer::json(answerWithWord("hello"));
        });
        f.clipboard->text = QStringLiteral("take off");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_VERIFY(f.state().result.has_value());
        emit f.page->view().splitRequested(f.state().result->words.constFirst());
        QTRY_COMPARE(f.server.requests("POST", textPath).size(), 2);

        f.clipboard->text = QStringLiteral("hello");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_COMPARE(f.state().statusText, QStringLiteral("翻译完成"));
        QTest::qWait(600); // the split's answer has arrived by now
        QVERIFY(f.state().addedWords.isEmpty());
        QVERIFY(f.state().phrasesAlreadySplit.isEmpty());
        QCOMPARE(f.server.requests("POST", textPath).size(), 3); // "off" was never asked
    }

    void savedWordCarriesAnEmptyPhoneticAsGiven()
    {
        Fixture f;
        awaitTask(f.context.userProvider().login(QStringLiteral("a"), QStringLiteral("r")));
        f.server.answer("POST", textPath,
                        TestHttpServer::json(R"({"code":200,"data":{"words":[)"
                                             R"({"original":"hi","translation":"嗨","phonetic":""}]}})"));
        f.server.answer("POST", "/api/vocabulary/add", TestHttpServer::json(R"({"code":200})"));
        f.clipboard->text = QStringLiteral("hi");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_VERIFY(f.state().result.has_value());

        emit f.page->view().saveRequested(f.state().result->words.constFirst());
        QTRY_COMPARE(f.server.requests("POST", "/api/vocabulary/add").size(), 1);
        const Json body = Json::parse(
            f.server.requests("POST", "/api/vocabulary/add").constFirst().body.toStdString());
        QVERIFY(body == (Json{{"word", "hi"}, {"translation", "嗨"}, {"phonetic", ""}}));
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
