/*
 * Exercises the translate page inside the main window, with scripted hotkeys, clipboard and region
 * capture, and a local HTTP server that answers the API. Fixture builds, in member order, an
 * isolated home, the API client, the history database and the app context. It then sets the page
 * as the navigator's root and waits until both hotkeys are registered. Tests press hotkeys or emit
 * the view's signals, then poll the view state, the snack bar, the server's request log and the
 * dialogs or pages shown above. They cover hotkey status and refusals, capture errors,
 * out-of-order answers, phrase splitting, saving words, the first-run guide and the prompts opened
 * by failed answers. The locale is Chinese, so status texts are compared in Chinese.
 */
#include "app/app_context.h"
#include "await_task.h"
#include "fake_platform_services.h"
#include "find_button.h"
#include "hotkeys/hotkey_prefs.h"
#include "l10n/app_localizations.h"
#include "label_fit.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "page_fixture.h"
#include "pages/translate/my_home_page.h"
#include "pages/translate/onboarding_dialog.h"
#include "pages/translate/translate_page_view.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "temp_home.h"
#include "test_http_server.h"
#include "widgets/credit_prompt.h"
#include "widgets/insufficient_credits_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// Full request paths as the server records them; the client below is rooted at /api.
const QString textPath = QStringLiteral("/api/translate/text");
const QString imagePath = QStringLiteral("/api/translate/");
const QString creditPath = QStringLiteral("/api/auth/credit/info");

// Builds the JSON by joining strings, so `original` must not contain quotes or backslashes; unlike
// answerWithWords it also carries a message field.
QByteArray answerWithWord(const char* original)
{
    return QByteArray(R"({"code":200,"message":"ok","data":{"words":[{"original":")") + original
           + R"(","translation":"x"}]}})";
}

// A successful answer with one word per text, none flagged as a phrase.
QByteArray answerWithWords(const QStringList& originals)
{
    // Built through the JSON library, so any text is escaped; every word's translation is "x".
    Json words = Json::array();
    for (const QString& original : originals)
        words.push_back({{"original", original.toStdString()}, {"translation", "x"}});
    return QByteArray::fromStdString(Json{{"code", 200}, {"data", {{"words", words}}}}.dump());
}

// What the server answers to each text asked.
using TextAnswers = QHash<QString, QByteArray>;

// Only the original and translation are set; the other four fields stay empty, matching what
// answerWithWords produces.
WordViewModel word(const QString& original, const QString& translation)
{
    return WordViewModel{original,  translation,  std::nullopt,
                         QString(), std::nullopt, std::nullopt};
}

struct FixtureOptions {
    bool showWindow = true;
    // Whether the first-run guide was closed at an earlier start.
    bool guideSeen = true;
};

// The translate page in a window, with fake platform services and a scripted server.
struct Fixture {
    // Members are built in declaration order, not in the order written here, so home comes first
    // and client finds server and store already built; the three raw pointers are taken before
    // platform is moved into the context and still point at the same objects afterwards.
    explicit Fixture(FixtureOptions options = {})
        : platform(fakePlatformServices())
        , hotkeys(static_cast<FakeGlobalHotkeys*>(platform.hotkeys.get()))
        , clipboard(static_cast<FakeClipboardText*>(platform.clipboard.get()))
        , capture(static_cast<FakeRegionCapture*>(platform.regionCapture.get()))
        , client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , database(home.filePath(QStringLiteral("history.db")))
        , context(window, std::move(platform), client, database)
    {
        // Written before the page starts, because the page reads it at start to decide whether to
        // show the guide.
        context.preferences().setValue("onboarding_seen_v1", options.guideSeen);
        startPage();
        if (options.showWindow)
            window.show();
        waitForHotkeys();
    }

    // The page as the next program start builds it, over the same preferences.
    void restartPage()
    {
        delete page; // releases the hotkeys, as at program end
        // A new page over the same context and preferences, so whatever the old page saved is seen
        // as at a real restart.
        startPage();
        waitForHotkeys();
    }

    const TranslatePageViewState& state() const { return page->view().state(); }
    QString snackBarText() { return shownSnackBarText(&window); }
    // The page or dialog shown above the translate page, if any.
    QWidget* shownAbove() const
    {
        // A visible prompt counts first; otherwise whatever the navigator shows on top of the
        // page, or nullptr when the page itself is on top.
        if (QWidget* dialog = shownDialog<PromptDialog>())
            return dialog;
        QWidget* current = window.navigator().currentWidget();
        return current == page ? nullptr : current;
    }
    template <typename Dialog> Dialog* shownDialog() const
    {
        // findChildren also returns hidden dialogs left over from earlier steps, so only the first
        // visible one counts.
        const auto dialogs = window.findChildren<Dialog*>();
        for (Dialog* dialog : dialogs) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
    // Presses the clipboard hotkey with `text` copied and waits for the result.
    void translateClipboard(const QString& text)
    {
        clipboard->text = text;
        QVERIFY(hotkeys->press(QStringLiteral("clipboardTranslate")));
        // Only checks that some result exists, so it waits properly only while the page has no
        // result yet.
        QTRY_VERIFY(state().result.has_value());
    }
    // The texts the page asked the server to translate, in order.
    QStringList translatedTexts() const
    {
        QStringList texts;
        // Each POST body is parsed and its "text" field collected, in the order the server
        // received the requests.
        for (const auto& request : server.requests("POST", textPath))
            texts << QString::fromStdString(Json::parse(request.body.toStdString()).at("text"));
        return texts;
    }

private:
    void startPage()
    {
        page = new MyHomePage(context, QStringLiteral("青岚"));
        window.navigator().setRoot(page);
    }
    // Hotkeys are registered once the page has started; the first-run guide comes next.
    void waitForHotkeys()
    {
        // Two hotkeys, screenshot and clipboard translate, must be registered; the extra event
        // pass lets a pending first-run guide show before the test continues.
        QTRY_COMPARE(hotkeys->registered().size(), 2);
        QCoreApplication::processEvents();
    }

public:
    // First: the preferences the context opens must live in the temporary home.
    struct IsolatedHome : TempHome {
        // Applied in the constructor; being the first member, it takes effect before the context
        // opens any preferences.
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

Q_DECLARE_METATYPE(WordViewModel)
Q_DECLARE_METATYPE(CaptureResult)

class TestMyHomePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void readyStatusNamesBothHotkeys()
    {
        Fixture f;
        // The status names both default hotkeys on separate lines.
        QCOMPARE(f.state().statusText,
                 QStringLiteral("快捷键已就绪\n截图: Ctrl+Alt+Shift+M\n划词: Ctrl+Alt+Shift+C"));
        QCOMPARE(f.state().statusTone, StatusTone::idle);
    }

    // On Wayland the desktop grants the hotkeys later and may refuse them.
    void hotkeysTheDesktopRefusesAreExplainedInTheStatus()
    {
        Fixture f;
        // The longest of the desktop's refusals, in the market's language.
        const AppLocalizations& texts = AppLocalizations::forMarket();
        // Built from the market's texts rather than the Chinese locale, so the width check below
        // uses the longest refusal the app can show.
        const QString message =
            texts.hotkeysOff(texts.portalMissing(texts.globalShortcutsFeature()));
        const auto* startHint = f.page->findChild<QLabel*>(QStringLiteral("startHint"));
        QVERIFY(startHint && startHint->isVisible());
        // Refuses the hotkeys after they were first reported ready; the status must change without
        // a restart.
        f.hotkeys->failLater(message);
        QCOMPARE(f.state().statusText, message);
        QCOMPARE(f.state().statusTone, StatusTone::idle);
        // No "press … to start" under it while no press can arrive.
        QVERIFY(!startHint->isVisible());
        // The message fits the window at its size in the app.
        f.window.resize(430, 932);
        // Polled because the layout settles after the resize.
        QTRY_COMPARE(labelsThatDoNotFit(&f.window), QStringList());

        // Granted again after a change in Settings: the hint is back.
        HotKey other = defaultScreenshotHotKey();
        other.usageCode = 0x70012; // O
        // A successful swap re-registers, and a granted hotkey brings the start hint back.
        QCOMPARE(awaitTask(f.page->_updateScreenshotHotKey(other)), true);
        QVERIFY(startHint->isVisible());
    }

    // The page starts after the window's first frame, or a little later when nothing paints
    // (a window on another workspace): the hotkeys work either way.
    void hotkeysStartWithoutAPaintedWindow()
    {
        Fixture f({.showWindow = false});
        QVERIFY(!f.window.isVisible());
        // The fixture constructor already waited for both hotkeys, so reaching this point with no
        // painted frame proves they started anyway.
        QCOMPARE(f.window.paintedFrames(), 0u);
    }

    void clipboardWithoutTextClearsTheResult()
    {
        Fixture f;
        f.server.answer("POST", textPath, TestHttpServer::json(answerWithWord("hello")));
        f.clipboard->text = QStringLiteral("hello");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_VERIFY(f.state().result.has_value());

        // The page must neither keep the old result nor send a new request; the request count
        // stays at 1.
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
        // Exactly one capture was asked for, and its path is checked below.
        QCOMPARE(f.capture->requestedPaths.size(), 1);
        const QString path = f.capture->requestedPaths.constFirst();
        QVERIFY(path.contains(QStringLiteral("quelm_screenshots/screenshot-")));
        // Kept for the history: in the user's own data folder, readable by the user alone.
        QVERIFY(!path.startsWith(QDir::tempPath()));
        // The mask keeps only group and other bits, which must all be clear on the screenshot
        // folder.
        QCOMPARE(QFileInfo(QFileInfo(path).path()).permissions() & 0x0077,
                 QFileDevice::Permissions());
    }

    void hotkeysWaitWhileTheRegionIsBeingSelected()
    {
        Fixture f;
        // The capture stays open for 400 ms; presses made while it is open must be dropped, not
        // queued.
        f.capture->selectionTime = 400ms;
        f.clipboard->text = QStringLiteral("hello");
        QVERIFY(f.hotkeys->press(QStringLiteral("captureAndTranslate")));
        QTRY_COMPARE(f.capture->requestedPaths.size(), 1);
        QVERIFY(f.hotkeys->press(QStringLiteral("captureAndTranslate")));
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));

        QTRY_COMPARE(f.state().statusText, QStringLiteral("截图取消"));
        // Still one capture and no text request after the selection ends: both extra presses were
        // ignored.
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
        // Handing the folder to another user needs root; otherwise the test is skipped.
        if (::chown(QFile::encodeName(folder).constData(), nobody, nobody) != 0)
            QSKIP("handing a folder to another user needs root");

        QVERIFY(f.hotkeys->press(QStringLiteral("captureAndTranslate")));
        QTRY_VERIFY(f.state().statusText.startsWith(QStringLiteral("出错: 截图文件夹不是你独有的")));
        QVERIFY(f.capture->requestedPaths.isEmpty());
        QVERIFY(f.window.isVisible());
        // rmdir only succeeds on an empty folder, so this also shows nothing was written into the
        // refused folder.
        QVERIFY(QDir().rmdir(folder));
    }

    void theLatestPressWins()
    {
        Fixture f;
        // Signed in so that each translation is charged and followed by a balance refresh.
        awaitTask(f.context.userProvider().login(u"a"_s, u"r"_s));
        const auto balanceRefreshes = [&f] { return f.server.requests("GET", creditPath).size(); };
        const auto refreshesAtSignIn = balanceRefreshes();
        f.server.handle("POST", textPath, [](const TestHttpServer::Request& request) {
            const bool first = request.body.contains("first");
            // The first text's answer is held 600 ms and the second's is sent at once, so the
            // answers arrive in reverse order.
            return TestHttpServer::json(answerWithWord(first ? "first" : "second"))
                .delayedBy(first ? 600ms : 0ms);
        });
        f.clipboard->text = QStringLiteral("first");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_COMPARE(f.server.requests("POST", textPath).size(), 1);
        f.clipboard->text = QStringLiteral("second");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_VERIFY(f.state().result.has_value());
        QTRY_COMPARE(balanceRefreshes(), refreshesAtSignIn + 1);
        // 900 ms is past the first answer's 600 ms delay; the older answer must not replace the
        // newer result.
        QTest::qWait(900); // the slow first answer has arrived by now
        QCOMPARE(f.state().result->words.constFirst().original, QStringLiteral("second"));
        // Not shown, but charged for: the first translation is in the history too, and the
        // balance shows what it cost.
        QCOMPARE(awaitTask(f.database.getHistories()).size(), 2);
        // One balance refresh per charged translation: both answers, including the one not shown.
        QCOMPARE(balanceRefreshes(), refreshesAtSignIn + 2);
    }

    void splitOfAnOlderResultDoesNotReachANewerOne_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("at spaces") << u"take off"_s;
        // Only the US market splits a run of Chinese characters, so that row exists only there.
        if (MarketConfig::isUS())
            QTest::newRow("run of Chinese") << u"人工智能"_s;
    }

    void splitOfAnOlderResultDoesNotReachANewerOne()
    {
        QFETCH(QString, phrase);
        Fixture f;
        // The first POST returns the phrase as the result; every later text goes to the handler
        // below.
        f.server.answerOnce("POST", textPath, TestHttpServer::json(answerWithWords({phrase})));
        f.server.handle("POST", textPath, [](const TestHttpServer::Request& request) {
            if (request.body.contains(R"("text":"hello")"))
                return TestHttpServer::json(answerWithWord("hello"));
            // The split's first answer is slow.
            return TestHttpServer::json(answerWithWords({u"人工"_s, u"智能"_s})).delayedBy(400ms);
        });
        f.translateClipboard(phrase);
        emit f.page->view().splitRequested(f.state().result->words.constFirst());
        // The first piece of the split has been asked; its answer is now held 400 ms.
        QTRY_COMPARE(f.server.requests("POST", textPath).size(), 2);

        f.clipboard->text = QStringLiteral("hello");
        QVERIFY(f.hotkeys->press(QStringLiteral("clipboardTranslate")));
        QTRY_COMPARE(f.state().statusText, QStringLiteral("翻译完成"));
        // 600 ms is past the split answer's 400 ms delay.
        QTest::qWait(600); // the split's answer has arrived by now
        // The split's late answer must be dropped: no words added and the phrase not marked as
        // split.
        QVERIFY(f.state().addedWords.isEmpty());
        QVERIFY(f.state().phrasesAlreadySplit.isEmpty());
        // Three requests are the clipboard phrase, the first piece and "hello"; the split stopped
        // before asking the next piece.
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
        // The empty phonetic is sent as an empty string, not dropped.
        QVERIFY(body == (Json{{"word", "hi"}, {"translation", "嗨"}, {"phonetic", ""}}));
    }

    void swappingToAHeldHotkeyKeepsTheOldOne()
    {
        Fixture f;
        HotKey taken = defaultScreenshotHotKey();
        taken.usageCode = 0x70011; // N
        f.hotkeys->heldElsewhere.append(taken);
        // A combination held by another program makes the swap return false while the old hotkey
        // stays registered.
        QCOMPARE(awaitTask(f.page->_updateScreenshotHotKey(taken)), false);
        QVERIFY(f.hotkeys->registered().contains(defaultScreenshotHotKey()));

        HotKey free = taken;
        free.usageCode = 0x70012; // O
        QCOMPARE(awaitTask(f.page->_updateScreenshotHotKey(free)), true);
        // After a successful swap the status names the new combination.
        QVERIFY(f.state().statusText.contains(QStringLiteral("Ctrl+Alt+Shift+O")));
    }

    // The first word of each result is the phrase split; the server answers each text asked
    // with its entry in `answers`. A quick second press must not start a second split.
    void splitPhrase_data()
    {
        QTest::addColumn<QStringList>("resultWords");
        QTest::addColumn<TextAnswers>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QList<WordViewModel>>("added");
        QTest::addColumn<QString>("snackBar");
        QTest::addColumn<bool>("split");

        // The answer to "take" has two words; only the first becomes the added word, with all its
        // fields.
        const QByteArray take =
            R"({"code":200,"data":{"words":[{"original":"take","translation":"拿",)"
            R"("phonetic":"teɪk","pos":"v.","example":"Take it."},{"original":"x","translation":"y"}]}})";
        const QByteArray off = answerWithWords({u"off"_s});
        // A refusal; its message becomes the added word's translation rather than a snack bar.
        const QByteArray busy = R"({"code":500,"message":"服务繁忙"})";
        const WordViewModel takeWord{u"take"_s, u"拿"_s,       u"teɪk"_s,
                                     u"v."_s,   u"Take it."_s, std::nullopt};
        const QString alreadyThere = u"该词组的单词已在翻译结果中"_s;

        // Rows: a phrase split at spaces asks each piece in turn; a piece already in the result is
        // skipped; a refused piece keeps the server's message; extra spaces are trimmed and a
        // repeated piece is asked and added twice; when every piece is already shown nothing is
        // asked and the snack bar says so, while the phrase is still marked as split.
        QTest::newRow("pieces asked one after another")
            << QStringList{u"take off"_s} << TextAnswers{{u"take"_s, take}, {u"off"_s, off}}
            << QStringList{u"take"_s, u"off"_s} << QList{takeWord, word(u"off"_s, u"x"_s)}
            << QString() << true;
        QTest::newRow("a piece in the result is not asked")
            << QStringList{u"take off"_s, u"take"_s} << TextAnswers{{u"off"_s, off}}
            << QStringList{u"off"_s} << QList{word(u"off"_s, u"x"_s)} << QString() << true;
        QTest::newRow("a refused piece keeps the server's message")
            << QStringList{u"take off"_s} << TextAnswers{{u"take"_s, take}, {u"off"_s, busy}}
            << QStringList{u"take"_s, u"off"_s} << QList{takeWord, word(u"off"_s, u"服务繁忙"_s)}
            << QString() << true;
        QTest::newRow("a repeated piece is asked twice")
            << QStringList{u" bye  bye "_s} << TextAnswers{} << QStringList{u"bye"_s, u"bye"_s}
            << QList{word(u"bye"_s, u"x"_s), word(u"bye"_s, u"x"_s)} << QString() << true;
        QTest::newRow("every piece in the result")
            << QStringList{u"take off"_s, u"off"_s, u"take"_s} << TextAnswers{} << QStringList()
            << QList<WordViewModel>() << alreadyThere << true;

        if (!MarketConfig::isUS())
            return;
        // Runs of Chinese characters are phrases in the US market: asked whole, once.
        const QString phrase = u"人工智能"_s;
        // A Chinese run is asked whole, and only answer words missing from the result are added:
        // from the phrase, its first half and its second half, only the second half is new.
        QTest::newRow("run of Chinese adds only new words")
            << QStringList{phrase, u"人工"_s}
            << TextAnswers{{phrase, answerWithWords({phrase, u"人工"_s, u"智能"_s})}}
            << QStringList{phrase} << QList{word(u"智能"_s, u"x"_s)} << QString() << true;
        QTest::newRow("run of Chinese with nothing new")
            << QStringList{phrase, u"人工"_s}
            << TextAnswers{{phrase, answerWithWords({phrase, u"人工"_s})}} << QStringList{phrase}
            << QList<WordViewModel>() << alreadyThere << true;
        // A refused run shows the server's message and is not marked as split, so it can be split
        // again.
        QTest::newRow("refused run of Chinese can be split again")
            << QStringList{phrase} << TextAnswers{{phrase, busy}} << QStringList{phrase}
            << QList<WordViewModel>() << u"拆分翻译失败: 服务繁忙"_s << false;
    }

    void splitPhrase()
    {
        QFETCH(QStringList, resultWords);
        QFETCH(TextAnswers, answers);
        QFETCH(QStringList, asked);
        QFETCH(QList<WordViewModel>, added);
        QFETCH(QString, snackBar);
        QFETCH(bool, split);
        Fixture f;
        const QString clipboardText = u"clipboard"_s;
        // The clipboard text answers with the row's result words; any other text not in the table
        // answers with itself translated as "x".
        answers.insert(clipboardText, answerWithWords(resultWords));
        f.server.handle("POST", textPath, [answers](const TestHttpServer::Request& request) {
            const Json body = Json::parse(request.body.toStdString());
            const QString text = QString::fromStdString(body.at("text").get<std::string>());
            return TestHttpServer::json(answers.value(text, answerWithWords({text})));
        });
        f.translateClipboard(clipboardText);
        const WordViewModel phrase = f.state().result->words.constFirst();

        emit f.page->view().splitRequested(phrase);
        // Emitted twice without waiting; if the second started a split too, every asked text would
        // appear twice.
        emit f.page->view().splitRequested(phrase);
        QTRY_VERIFY(f.state().phrasesBeingSplit.isEmpty());
        // The first translated text is the clipboard's; the rest are the split's pieces.
        QCOMPARE(f.translatedTexts().mid(1), asked);
        QCOMPARE(f.state().addedWords, added);
        QCOMPARE(f.snackBarText(), snackBar);
        // Split phrases are recorded by their trimmed original, as in the " bye  bye " row.
        QCOMPARE(f.state().phrasesAlreadySplit.contains(phrase.original.trimmed()), split);
    }

    void saveWord_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("snackBar");
        // Signed out, the page must show the sign-in message and send nothing to the vocabulary
        // endpoint.
        QTest::newRow("signed out asks nothing")
            << false << TestHttpServer::json(R"({"code":200})") << u"请先登录再使用生词本功能"_s;
        QTest::newRow("saved") << true << TestHttpServer::json(R"({"code":200})")
                               << u"已添加 \"hello\" 到生词本"_s;
        // A refusal shows the server's message inside the error text.
        QTest::newRow("refused") << true
                                 << TestHttpServer::json(R"({"code":500,"message":"生词本已满"})")
                                 << u"添加生词失败: Exception: 生词本已满"_s;
    }

    void saveWord()
    {
        QFETCH(bool, signedIn);
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, snackBar);
        Fixture f;
        if (signedIn)
            awaitTask(f.context.userProvider().login(u"a"_s, u"r"_s));
        f.server.answer("POST", textPath, TestHttpServer::json(answerWithWord("hello")));
        f.server.answer("POST", "/api/vocabulary/add", answer);
        f.translateClipboard(u"hello"_s);

        emit f.page->view().saveRequested(f.state().result->words.constFirst());
        QTRY_COMPARE(f.snackBarText(), snackBar);
        QCOMPARE(f.server.requests("POST", "/api/vocabulary/add").size(), signedIn ? 1 : 0);
    }

    void firstRunGuideShowsOnceThenNever()
    {
        Fixture f({.guideSeen = false});
        auto* guide = f.shownDialog<OnboardingDialog>();
        QVERIFY(guide);
        QCOMPARE(guide->findChild<QLabel*>(u"hotKeyText"_s)->text(),
                 u"截图快捷键："_s + formatHotKey(defaultScreenshotHotKey()));
        // Showing the guide does not mark it seen; only closing it does.
        QVERIFY(!f.context.preferences().value("onboarding_seen_v1").toBool());

        QTest::mouseClick(buttonLabelled(*guide, u"知道了"_s), Qt::LeftButton);
        QTRY_VERIFY(f.context.preferences().value("onboarding_seen_v1").toBool());

        // The new page reads the saved flag and shows no guide.
        f.restartPage();
        QVERIFY(!f.shownDialog<OnboardingDialog>());
    }

    // What an answer that is no success shows, and where the prompt it opens leads.
    void unsuccessfulAnswer_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("pageOpened");

        // 401 means not signed in and 402 means credits are short; each opens a prompt whose
        // buttons lead to a page or back.
        const auto refused = TestHttpServer::json(R"({"code":401,"message":"Invalid token"})", 401);
        const auto shortage = TestHttpServer::json(
            R"({"code":402,"message":"Insufficient credits","data":{"required":2,"balance":0}})",
            402);
        const QString shortageStatus = MarketConfig::fallbackCreditName() + u"余额不足，无法翻译"_s;
        // Each prompt row names the button to press and the class of the page that must end up
        // shown, empty when declining must show nothing.
        QTest::newRow("sign in") << refused << u"未登录或登录已过期"_s << u"去登录"_s
                                 << QByteArray("EmailLoginPage");
        QTest::newRow("sign in declined")
            << refused << u"未登录或登录已过期"_s << u"取消"_s << QByteArray();
        QTest::newRow("get credits")
            << shortage << shortageStatus << u"前往充值"_s << QByteArray("ProfilePage");
        QTest::newRow("get credits declined")
            << shortage << shortageStatus << u"取消"_s << QByteArray();
        // The server's own error message and a proxy's HTML error page set the status only, with
        // no prompt.
        QTest::newRow("server's message")
            << TestHttpServer::json(R"({"code":500,"message":"服务繁忙"})")
            << u"翻译遇到问题: 服务繁忙"_s << QString() << QByteArray();
        QTest::newRow("proxy's HTML page")
            << TestHttpServer::text("<html>Bad Gateway</html>", 502)
            << u"翻译遇到问题: Connection failed: HTTP 502 Bad Gateway"_s << QString()
            << QByteArray();
    }

    void unsuccessfulAnswer()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, status);
        QFETCH(QString, button);
        QFETCH(QByteArray, pageOpened);
        Fixture f;
        f.server.answer("POST", textPath, answer);
        f.translateClipboard(u"hello"_s);
        QCOMPARE(f.state().statusText, status);
        QCOMPARE(f.state().statusTone, StatusTone::idle);
        // A failed translation is not written to the history.
        QVERIFY(awaitTask(f.database.getHistories()).isEmpty());
        if (button.isEmpty()) {
            QVERIFY(!f.shownAbove());
            return;
        }

        QTRY_VERIFY(f.shownDialog<PromptDialog>());
        QTest::mouseClick(buttonLabelled(*f.shownDialog<PromptDialog>(), button), Qt::LeftButton);
        const auto shownPage = [&f] {
            QWidget* shown = f.shownAbove();
            return shown ? QByteArray(shown->metaObject()->className()) : QByteArray();
        };
        QTRY_COMPARE(shownPage(), pageOpened);
        QTest::qWait(50);
        // Checked again after a short wait, so a page that opens and at once closes, or a prompt
        // that reopens, fails.
        QCOMPARE(shownPage(), pageOpened);
    }

    void topUpDialogAmounts_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("balance");
        QTest::addColumn<int>("required");
        // Amounts are truncated to whole numbers (15.9 to 15, 3.7 to 3), and a missing field or
        // null data counts as 0.
        QTest::newRow("both") << QByteArray(R"({"required":15,"balance":3})") << 3 << 15;
        QTest::newRow("fractions dropped")
            << QByteArray(R"({"required":15.9,"balance":3.7})") << 3 << 15;
        QTest::newRow("no balance") << QByteArray(R"({"required":15})") << 0 << 15;
        QTest::newRow("no data") << QByteArray("null") << 0 << 0;
    }

    void topUpDialogAmounts()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, balance);
        QFETCH(int, required);
        Fixture f;
        f.server.answer(
            "POST", textPath,
            TestHttpServer::json(
                R"({"code":402,"message":"Insufficient credits","data":)" + data + "}", 402));
        f.translateClipboard(u"hello"_s);
        QTRY_VERIFY(f.shownDialog<InsufficientCreditsDialog>());
        QCOMPARE(f.shownDialog<InsufficientCreditsDialog>()->message(),
                 insufficientCreditsText(*f.page, balance, required,
                                         f.context.systemConfigProvider().creditDisplayName()));
    }

    void screenshotFailure_data()
    {
        QTest::addColumn<CaptureResult>("capture");
        QTest::addColumn<QString>("status");
        QTest::newRow("capture fails")
            << CaptureResult{CaptureResult::Outcome::failed, {}, {}, u"no screen to capture"_s}
            << u"出错: no screen to capture"_s;
        QImage pixels(8, 8, QImage::Format_RGB32);
        pixels.fill(Qt::white);
        // The capture claims success, but the scripted capture writes no file, so reading it for
        // the upload must fail and no image request may be sent.
        QTest::newRow("screenshot gone before sending")
            << CaptureResult{CaptureResult::Outcome::captured, {}, pixels, {}}
            << u"请求异常: Cannot read "_s;
    }

    void screenshotFailure()
    {
        QFETCH(CaptureResult, capture);
        QFETCH(QString, status);
        Fixture f;
        f.capture->nextResult = capture;
        f.capture->writesFile = false;
        QVERIFY(f.hotkeys->press(QStringLiteral("captureAndTranslate")));
        QTRY_VERIFY2(f.state().statusText.startsWith(status), qPrintable(f.state().statusText));
        QCOMPARE(f.state().statusTone, StatusTone::idle);
        QVERIFY(f.window.isVisible());
        QVERIFY(f.server.requests("POST", imagePath).isEmpty());
    }

    void drawerSignInOpensTheLoginPage()
    {
        Fixture f;
        emit f.page->view().drawerEntryChosen(DrawerEntry::emailSignIn);
        QVERIFY(f.shownAbove());
        // The login page is already on top right after the signal, with no polling.
        QCOMPARE(f.shownAbove()->metaObject()->className(), "EmailLoginPage");
    }
};

QTEST_MAIN(TestMyHomePage)
#include "tst_my_home_page.moc"
