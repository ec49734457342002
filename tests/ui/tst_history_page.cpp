/*
 * Tests the translation history page in its two modes, reusing one test window with a local
 * database and a scripted server. Signed out, the page lists and searches the local history
 * itself. Signed in, it reads and searches the cloud list on the server and falls back to local
 * records when that fails. Further tests cover paged loading, deletion, dropping stale answers,
 * thumbnails and the detail page a card opens.
 */
#include "page_test_window.h"
#include "pages/history/history_card_delegate.h"
#include "pages/history/history_detail_page.h"
#include "pages/history/history_image_preview.h"
#include "pages/history/history_list_model.h"
#include "pages/history/history_page.h"
#include "pages/history/thumbnail_cache.h"
#include "pages/translate/result_list.h"
#include "pages/translate/word_card.h"
#include "fake_text_to_speech.h"
#include "services/translate/translation_result.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_snack_bar.h"
#include "widgets/list_status_stack.h"

#include <QFile>
#include <functional>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QString historyPath = QStringLiteral("/history/");
const QString origin = QStringLiteral("http://media.invalid");

// Builds the stored JSON text of a result with the given code, the message ok and the words, as
// the database keeps it.
QString storedResult(const QList<TranslationWord>& words, int code = 200)
{
    return TranslationResult(code, QStringLiteral("ok"), words).toStoredJsonText();
}

// Wraps cloud records in a reply page; the total of 2 and page 1 are fixed whatever the record
// count.
QByteArray cloudPage(const QByteArray& records)
{
    return R"({"code":200,"data":{"records":)" + records + R"(,"total":2,"page":1}})";
}

struct Fixture : PageTestWindow {
    explicit Fixture(bool signedIn = false)
        : PageTestWindow(signedIn)
    {
    }

    void addLocal(const QString& json, const QDateTime& time, const QString& image = {})
    {
        // Inserts without an id and waits for it, so the page opened afterwards reads the item.
        awaitTask(database.insertHistory(HistoryItem(std::nullopt, image, json, time)));
    }

    void openPage()
    {
        // The origin is the base the page joins cloud image paths onto.
        page = open(new HistoryPage(context, origin));
        // The first load is asynchronous, so tests start only once it has finished.
        QTRY_VERIFY(!page->isLoading());
    }

    QString title() const { return page->findChild<QuelmAppBar*>()->title(); }

    QStringList shownJsons() const
    {
        QStringList jsons;
        // Lists rows in model order, newest first as the page sorts them.
        for (int row = 0; row < page->model().rowCount(); ++row)
            jsons << page->model().localAt(row).translationJson();
        return jsons;
    }

    void search(const QString& text) const
    {
        auto* field = page->findChild<QLineEdit*>(QStringLiteral("searchField"));
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Clicks a point of the card at `row`.
    void clickRow(int row, const std::function<QPoint(const QRect&)>& where) const
    {
        QListView& list = page->listView();
        // visualRect is in viewport coordinates, so the click goes to the viewport, not the list.
        const QRect rect = list.visualRect(page->model().index(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, where(rect));
    }

    QString snackBarText() const
    {
        // With no bar showing, the text is empty, which the tests use to check that nothing was
        // reported.
        QuelmSnackBar* bar = QuelmSnackBarHost::of(page)->currentBar();
        return bar ? bar->message() : QString();
    }

    HistoryPage* page = nullptr;
};

QPoint cardMiddle(const QRect& rect)
{
    return rect.center();
}

QPoint deleteButton(const QRect& rect)
{
    return HistoryCardDelegate::deleteButtonRect(rect).center();
}

} // namespace

class TestHistoryPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh"_s)); }

    void signedOutSearchFiltersTheLocalHistory_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("originals");
        // An empty or blank query shows every row, newest first.
        QTest::newRow("empty") << "" << QStringList{"Pear", "Apple pie", "(no words)"};
        QTest::newRow("spaces only") << "   " << QStringList{"Pear", "Apple pie", "(no words)"};
        // The query is trimmed and matched without regard to case.
        QTest::newRow("any case") << "  aPPLE " << QStringList{"Apple pie"};
        QTest::newRow("a word field") << "梨" << QStringList{"Pear"};
        // Matching runs over the stored JSON text, so key names match. The entry without words
        // holds no original key and is left out.
        QTest::newRow("key names match too") << "original" << QStringList{"Pear", "Apple pie"};
        QTest::newRow("nothing") << "banana" << QStringList{};
    }
    void signedOutSearchFiltersTheLocalHistory()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, originals);
        Fixture fixture;
        const QDateTime now = QDateTime::currentDateTime();
        fixture.addLocal(storedResult({}), now.addSecs(-120));
        fixture.addLocal(storedResult({TranslationWord(u"Apple pie"_s, u"苹果派"_s)}), now.addSecs(-60));
        fixture.addLocal(storedResult({TranslationWord(u"Pear"_s, u"梨"_s)}), now);
        fixture.openPage();
        QCOMPARE(fixture.title(), u"本地翻译历史"_s);
        QCOMPARE(fixture.page->model().rowCount(), 3);

        fixture.search(query);
        QTRY_VERIFY(!fixture.page->isLoading());
        QCOMPARE(fixture.page->activeQuery(), query.trimmed());
        QStringList shown;
        for (int row = 0; row < fixture.page->model().rowCount(); ++row) {
            const TranslationResult result = TranslationResult::fromJson(
                Json::parse(fixture.page->model().localAt(row).translationJsonUtf8().toStdString()));
            // Entries without words are labelled so that the empty result still has a row to
            // compare.
            const bool hasWords = result.words() && !result.words()->isEmpty();
            shown << (hasWords ? result.words()->first().original() : u"(no words)"_s);
        }
        QCOMPARE(shown, originals);
        QCOMPARE(fixture.page->body().shown() == ListStatusStack::Shown::notice, originals.isEmpty());
        if (originals.isEmpty())
            QCOMPARE(fixture.page->body().noticeText(), u"暂无历史记录"_s);
        // Signed out, searching never goes to the server.
        QVERIFY(fixture.server.requests("GET", historyPath).isEmpty());
    }

    void signedInShowsTheCloudListAndSearchesOnTheServer()
    {
        Fixture fixture(true);
        fixture.addLocal(storedResult({TranslationWord(u"local"_s, u"本地"_s)}),
                         QDateTime::currentDateTime());
        fixture.server.answer(
            "GET", historyPath,
            TestHttpServer::json(cloudPage(R"([
                {"id":2,"result_json":{"words":[{"original":"cloud","translation":"云"}]},
                 "created_at":"2024-03-01T12:30:00Z"},
                {"id":1,"image":"/media/x.png","created_at":"2024-02-01T08:00:00Z"}])")));
        fixture.openPage();
        QCOMPARE(fixture.title(), u"云端翻译历史"_s);
        QVERIFY(fixture.page->isCloudList());
        QCOMPARE(fixture.page->model().rowCount(), 2);
        // The title is the record's UTC time shown in local time in this format.
        QCOMPARE(fixture.page->model().titleAt(0),
                 QDateTime(QDate(2024, 3, 1), QTime(12, 30), Qt::UTC)
                     .toLocalTime()
                     .toString(u"yyyy-MM-dd HH:mm:ss"_s));
        // A record without an image has no image entry, while an image path is joined onto the
        // origin.
        QVERIFY(!fixture.page->model().imageAt(0));
        QCOMPARE(fixture.page->model().imageAt(1)->url, QUrl(origin + u"/media/x.png"_s));

        fixture.search(u" 云 "_s);
        // The second GET is the search; the first was the opening load.
        QTRY_COMPARE(fixture.server.requests("GET", historyPath).size(), 2);
        const QUrlQuery sent(fixture.server.requests("GET", historyPath).last().query);
        // The keyword is sent trimmed.
        QCOMPARE(sent.queryItemValue(u"keyword"_s, QUrl::FullyDecoded), u"云"_s);
    }

    void cloudFailureFallsBackToTheLocalList_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("failure");
        // A 500 surfaces as a server error with its status.
        QTest::newRow("server error") << TestHttpServer::text("down", 500)
                                      << "Exception: Server error: 500";
        // A 200 with a refusing body code surfaces with the body's message.
        QTest::newRow("refused") << TestHttpServer::json(R"({"code":403,"message":"No"})")
                                 << "Exception: No";
        // A record without created_at fails the whole list, not just that row.
        QTest::newRow("malformed record")
            << TestHttpServer::json(cloudPage(R"([{"id":1}])"))
            << "Exception: \"created_at\" is required";
    }
    void cloudFailureFallsBackToTheLocalList()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, failure);
        Fixture fixture(true);
        fixture.addLocal(storedResult({TranslationWord(u"kept"_s, u"留"_s)}),
                         QDateTime::currentDateTime());
        fixture.server.answer("GET", historyPath, answer);
        fixture.openPage();
        // The failure is reported and the page switches to local history, showing the one local
        // entry.
        QTRY_COMPARE(fixture.snackBarText(),
                     u"无法获取云端历史: "_s + failure + u"，已切换至本地记录"_s);
        QCOMPARE(fixture.title(), u"本地翻译历史"_s);
        QVERIFY(!fixture.page->isCloudList());
        QCOMPARE(fixture.page->model().rowCount(), 1);
    }

    // A long history lists its newest entries first, then adds the rest below them, so the
    // rows already on screen stay where they are.
    void aLongHistoryListsTheNewestAtOnceThenAddsTheRest()
    {
        Fixture fixture;
        const QDateTime now = QDateTime::currentDateTime();
        constexpr int entries = 45;
        // Each entry is a second newer than the previous one, so entry 44 is the newest.
        for (int entry = 0; entry < entries; ++entry)
            fixture.addLocal(u"{\"entry\":%1}"_s.arg(entry), now.addSecs(entry));
        auto* page = new HistoryPage(fixture.context, origin);
        QStringList changes;
        // Connected before the page opens, so the first load's reset is recorded too.
        connect(&page->model(), &QAbstractItemModel::modelReset, page, [&] {
            changes << u"shown %1"_s.arg(page->model().rowCount());
        });
        connect(&page->model(), &QAbstractItemModel::rowsInserted, page, [&] {
            changes << u"added up to %1"_s.arg(page->model().rowCount());
        });
        fixture.page = fixture.open(page);
        QTRY_VERIFY(!page->isLoading());
        // 45 entries are shown as 40 at once, then five inserted, not reset.
        QCOMPARE(changes, (QStringList{u"shown 40"_s, u"added up to 45"_s}));
        const QStringList shown = fixture.shownJsons();
        QCOMPARE(shown.first(), u"{\"entry\":44}"_s);
        QCOMPARE(shown.last(), u"{\"entry\":0}"_s);
    }

    void deletingRemovesOnlyThatLocalEntry()
    {
        Fixture fixture;
        const QDateTime now = QDateTime::currentDateTime();
        fixture.addLocal(u"{\"older\":1}"_s, now.addSecs(-5));
        fixture.addLocal(u"{\"newer\":1}"_s, now);
        fixture.openPage();
        // Row 0 is the newest entry; the click hits its delete button, not the card.
        fixture.clickRow(0, deleteButton);
        QTRY_COMPARE(fixture.shownJsons(), QStringList{u"{\"older\":1}"_s});
        QCOMPARE(awaitTask(fixture.database.getHistories()).size(), 1);
        // The delete click must not open the detail page.
        QCOMPARE(fixture.topPage(), fixture.page);
    }

    void theLoadStartedLastDecides()
    {
        Fixture fixture(true);
        fixture.server.handle("GET", historyPath, [](const TestHttpServer::Request& request) {
            // The answer for the keyword slow holds one record and is delayed 600 ms; every other
            // answer holds two records.
            const bool slow = QUrlQuery(request.query).queryItemValue(u"keyword"_s) == u"slow"_s;
            const QByteArray record = slow ? R"([{"created_at":"2020-01-01T00:00:00Z"}])"
                                           : R"([{"created_at":"2024-01-01T00:00:00Z"},
                                                 {"created_at":"2024-01-02T00:00:00Z"}])";
            TestHttpServer::Answer answer = TestHttpServer::json(cloudPage(record));
            return slow ? answer.delayedBy(600ms) : answer;
        });
        fixture.openPage();
        fixture.search(u"slow"_s);
        fixture.search(u"fast"_s);
        // Three GETs: the opening load, slow, then fast.
        QTRY_COMPARE(fixture.server.requests("GET", historyPath).size(), 3);
        QTRY_VERIFY(!fixture.page->isLoading());
        QCOMPARE(fixture.page->model().rowCount(), 2);
        // The slow answer arrives later and is dropped.
        QTest::qWait(800);
        QCOMPARE(fixture.page->model().rowCount(), 2);
    }

    void missingAndUnreadableImagesShowThePlaceholderAndStillOpen_data()
    {
        QTest::addColumn<QByteArray>("fileBytes");
        // Empty bytes mean the file is never written, so the stored path points nowhere.
        QTest::newRow("removed file") << QByteArray();
        QTest::newRow("not an image") << QByteArray("definitely not a PNG");
    }
    void missingAndUnreadableImagesShowThePlaceholderAndStillOpen()
    {
        QFETCH(QByteArray, fileBytes);
        Fixture fixture;
        const QString path = fixture.home.filePath(u"screenshot-1.png"_s);
        if (!fileBytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileBytes);
        }
        fixture.addLocal(storedResult({TranslationWord(u"hi"_s, u"你好"_s)}),
                         QDateTime::currentDateTime(), path);
        fixture.openPage();
        auto* thumbnails = fixture.page->findChild<ThumbnailCache*>();
        // Both a missing file and bytes that are not an image end as a failed thumbnail.
        QTRY_COMPARE(thumbnails->thumbnail(*fixture.page->model().imageAt(0), 1.0).status,
                     ThumbnailCache::Status::failed);

        fixture.clickRow(0, cardMiddle);
        QTRY_VERIFY(qobject_cast<HistoryDetailPage*>(fixture.topPage()));
        auto* detail = qobject_cast<HistoryDetailPage*>(fixture.topPage());
        QCOMPARE(detail->result().words()->size(), 1);
        // A missing file gives the detail no preview. An unreadable one gives a preview that
        // loads, but to a null image.
        if (fileBytes.isEmpty()) {
            QVERIFY(!detail->imagePreview());
        } else {
            QTRY_VERIFY(detail->imagePreview()->isLoaded());
            QVERIFY(detail->imagePreview()->image().isNull());
        }
    }

    void thumbnailsAreDecodedSmall()
    {
        Fixture fixture;
        const QString path = fixture.home.filePath(u"big.png"_s);
        // The saved image is far larger than a thumbnail.
        QImage big(3000, 2000, QImage::Format_RGB32);
        big.fill(Qt::darkGreen);
        QVERIFY(big.save(path));
        fixture.addLocal(storedResult({}), QDateTime::currentDateTime(), path);
        fixture.openPage();
        auto* thumbnails = fixture.page->findChild<ThumbnailCache*>();
        const HistoryImage image = *fixture.page->model().imageAt(0);
        QTRY_COMPARE(thumbnails->thumbnail(image, 2.0).status, ThumbnailCache::Status::ready);
        // At a device pixel ratio of 2.0 the thumbnail is a square of twice the card's thumbnail
        // side, not the 3:2 shape of the source.
        QCOMPARE(thumbnails->thumbnail(image, 2.0).pixmap.size(),
                 QSize(2 * HistoryCardDelegate::thumbnailSide, 2 * HistoryCardDelegate::thumbnailSide));
    }

    void cloudEntryOpensWithItsResultObject()
    {
        Fixture fixture(true);
        fixture.server.answer(
            "GET", historyPath,
            TestHttpServer::json(cloudPage(R"([{"image":"","created_at":"2024-03-01T12:30:00Z",
                "result_json":{"words":[{"original":"take off","translation":"起飞"},
                                        {"original":"plane","translation":"飞机"}]}}])")));
        fixture.openPage();
        fixture.clickRow(0, cardMiddle);
        QTRY_VERIFY(qobject_cast<HistoryDetailPage*>(fixture.topPage()));
        auto* detail = qobject_cast<HistoryDetailPage*>(fixture.topPage());
        QCOMPARE(detail->result().code(), 200);
        QVERIFY(!detail->imagePreview());
        // An empty image string gives no preview. The record has no id, so the transition key ends
        // right after the prefix.
        QCOMPARE(detail->transitionKey(), u"cloud_image_"_s);
        QTRY_COMPARE(detail->resultList()->phraseCards().size(), 1);
        // The two-word original is shown as a phrase card and the one-word original as a word
        // card.
        QTRY_COMPARE(detail->resultList()->wordCards().size(), 1);
        WordCard* phrase = detail->resultList()->phraseCards().first();
        // History cards offer neither saving nor splitting.
        QVERIFY(!phrase->saveButton() && !phrase->splitButton());
        // Clicking the phrase card speaks its original.
        QTest::mouseClick(phrase, Qt::LeftButton, {}, QPoint(30, 30));
        auto& speech = static_cast<FakeTextToSpeech&>(fixture.context.speech());
        QCOMPARE(speech.spoken, QStringList{u"take off"_s});
    }

    void detailShowsOnlyResultsItCanRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("showsTranslation");
        QTest::newRow("code 200") << storedResult({TranslationWord(u"hi"_s, u"你好"_s)}) << true;
        // Words alone are not enough; a code other than 200 hides the translation.
        QTest::newRow("code 500 with words")
            << storedResult({TranslationWord(u"hi"_s, u"你好"_s)}, 500) << false;
        // Text that does not parse, or parses to something other than a result object, shows no
        // result list either.
        QTest::newRow("not JSON") << u"{broken"_s << false;
        QTest::newRow("not a result") << u"[1, 2]"_s << false;
    }
    void detailShowsOnlyResultsItCanRead()
    {
        QFETCH(QString, stored);
        QFETCH(bool, showsTranslation);
        Fixture fixture;
        auto* detail = fixture.open(new HistoryDetailPage(
            fixture.context, HistoryDetailPage::local(HistoryItem(
                                 7, QString(), stored, QDateTime::currentDateTime()))));
        QCOMPARE(detail->resultList() != nullptr, showsTranslation);
        QVERIFY(!detail->imagePreview());
        // The local transition key is built from the item's id.
        QCOMPARE(detail->transitionKey(), u"local_image_7"_s);
    }
};

QTEST_MAIN(TestHistoryPage)
#include "tst_history_page.moc"
