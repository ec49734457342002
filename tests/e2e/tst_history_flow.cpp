#include "app/app_context.h"
#include "await_task.h"
#include "config/app_config.h"
#include "dev_server_process.h"
#include "fake_clipboard_text.h"
#include "fake_global_hotkeys.h"
#include "fake_platform_services.h"
#include "fake_region_capture.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "pages/history/full_screen_image.h"
#include "pages/history/history_card_delegate.h"
#include "pages/history/history_detail_page.h"
#include "pages/history/history_image_preview.h"
#include "pages/history/history_list_model.h"
#include "pages/history/history_page.h"
#include "pages/translate/my_home_page.h"
#include "pages/translate/translate_drawer.h"
#include "pages/translate/word_card.h"
#include "pages/vocabulary/vocab_card.h"
#include "pages/vocabulary/vocabulary_page.h"
#include "services/auth/token_store.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "temp_home.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_snack_bar.h"

#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A line of text as a screen capture shows it, for the server to read.
QImage capturedText(const QString& text)
{
    QImage image(640, 140, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(52);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// The translate page of the real app's wiring, signed in to the real development server, with
// fake hotkeys, clipboard and capture standing in for the user.
struct Session {
    Session()
        : server(home)
        , platform(fakePlatformServices())
        , hotkeys(static_cast<FakeGlobalHotkeys*>(platform.hotkeys.get()))
        , clipboard(static_cast<FakeClipboardText*>(platform.clipboard.get()))
        , capture(static_cast<FakeRegionCapture*>(platform.regionCapture.get()))
    {
    }

    bool start()
    {
        if (!server.start())
            return false;
        AppConfig::load(server.writeAppConfig());
        const Json answer = parseJsonLenient(server.post(
            u"/api/auth/email/login"_s, R"({"email":"demo@quelm.example","password":"quelm-demo"})"));
        const Json data = answer.value("data", Json::object());
        store.set(QString::fromLatin1(TokenStore::accessTokenKey),
                  jsonMemberText(data, "token").value_or(QString()));
        store.set(QString::fromLatin1(TokenStore::refreshTokenKey),
                  jsonMemberText(data, "refresh_token").value_or(QString()));
        client.emplace(ApiClient::Collaborators{store, server.apiBase().toString()});
        database.emplace(home.filePath(u"history.db"_s));
        context.emplace(window, std::move(platform), *client, *database);
        context->preferences().setValue("onboarding_seen_v1", true);
        page = new MyHomePage(*context, u"青岚"_s);
        window.navigator().setRoot(page);
        window.resize(430, 932);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    int storedEntries() { return int(awaitTask(database->getHistories()).size()); }

    void translateClipboard(const QString& text)
    {
        const int before = storedEntries();
        clipboard->text = text;
        QVERIFY(hotkeys->press(u"clipboardTranslate"_s));
        QTRY_COMPARE_WITH_TIMEOUT(storedEntries(), before + 1, 20000);
    }

    void translateCapture(const QString& text)
    {
        const int before = storedEntries();
        capture->nextResult = CaptureResult{CaptureResult::Outcome::captured, {},
                                            capturedText(text), {}};
        QVERIFY(hotkeys->press(u"captureAndTranslate"_s));
        QTRY_COMPARE_WITH_TIMEOUT(storedEntries(), before + 1, 30000);
    }

    template <typename Page> Page* openFromDrawer(DrawerEntry entry)
    {
        auto* drawer = page->findChild<TranslateDrawer*>();
        drawer->open();
        drawer->slide().setCurrentTime(TranslateDrawer::slideMs);
        QTest::mouseClick(drawer->item(entry), Qt::LeftButton);
        Page* opened = nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((opened = qobject_cast<Page*>(topPage())), 5000); }();
        return opened;
    }

    QWidget* topPage() const { return window.navigator().currentWidget(); }

    struct IsolatedHome : TempHome {
        IsolatedHome()
        {
            DevServerProcess::pinDictionaryFolder();
            applyToCurrentProcess();
        }
    } home;
    DevServerProcess server;
    PlatformServices platform;
    FakeGlobalHotkeys* hotkeys;
    FakeClipboardText* clipboard;
    FakeRegionCapture* capture;
    MemoryTokenStore store;
    std::optional<ApiClient> client;
    std::optional<DatabaseService> database;
    MainWindow window;
    std::optional<AppContext> context;
    MyHomePage* page = nullptr;
};

void clickRow(HistoryPage& history, int row)
{
    const QRect rect = history.listView().visualRect(history.model().index(row));
    QTest::mouseClick(history.listView().viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestHistoryFlow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh"_s)); }

    // One session for the whole flow: translations, the history list and its detail with the
    // image viewer, then the vocabulary book.
    void translationsShowInHistoryAndSavedWordsInTheBook()
    {
        Session session;
        QVERIFY(session.start());
        QTRY_COMPARE_WITH_TIMEOUT(session.hotkeys->registered().size(), 2, 10000);
        session.translateClipboard(u"The weather is nice today"_s);
        session.translateClipboard(u"Good morning teacher"_s);
        session.translateCapture(u"Hello world"_s);

        auto* history = session.openFromDrawer<HistoryPage>(DrawerEntry::history);
        QTRY_VERIFY_WITH_TIMEOUT(!history->isLoading(), 10000);
        QVERIFY(history->isCloudList());
        QCOMPARE(history->model().rowCount(), 3);
        // Newest first: the capture, with its kept image.
        QVERIFY(history->model().imageAt(0));
        QVERIFY(!history->model().imageAt(1));

        auto* search = history->findChild<QLineEdit*>(u"searchField"_s);
        search->setText(u"weather"_s);
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(history->model().rowCount(), 1, 10000);
        QTRY_VERIFY(!history->isLoading());
        search->clear();
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(history->model().rowCount(), 3, 10000);
        QTRY_VERIFY(!history->isLoading());

        clickRow(*history, 0);
        HistoryDetailPage* detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<HistoryDetailPage*>(session.topPage())));
        QVERIFY(detail->imagePreview());
        QTRY_VERIFY_WITH_TIMEOUT(detail->imagePreview()->isLoaded(), 10000);
        QVERIFY(!detail->imagePreview()->image().isNull());
        QTest::mouseClick(detail->imagePreview(), Qt::LeftButton);
        FullScreenImage* viewer = nullptr;
        QTRY_VERIFY((viewer = qobject_cast<FullScreenImage*>(session.topPage())));
        QCOMPARE(viewer->transitionKey(), u"cloud_image_"_s);
        QTRY_VERIFY(viewer->hasFocus());
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_COMPARE(session.topPage(), detail);
        session.window.navigator().closeAllAboveRoot();

        // A word saved from a card of the last result lands in the book.
        QTRY_VERIFY(!session.page->findChildren<WordCard*>().isEmpty());
        WordCard* card = session.page->findChildren<WordCard*>().first();
        const QString saved = card->word().original;
        QTest::mouseClick(card->saveButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(QuelmSnackBarHost::of(session.page)->currentBar()
                                     && QuelmSnackBarHost::of(session.page)
                                            ->currentBar()
                                            ->message()
                                            .startsWith(u"已添加"_s),
                                 10000);
        auto* book = session.openFromDrawer<VocabularyPage>(DrawerEntry::vocabulary);
        QTRY_VERIFY_WITH_TIMEOUT(!book->isLoading() && !book->entries().isEmpty(), 10000);
        QCOMPARE(book->entries().first().word(), saved);
        QCOMPARE(book->cards().size(), book->entries().size());
    }
};

QTEST_MAIN(TestHistoryFlow)
#include "tst_history_flow.moc"
