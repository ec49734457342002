/*
 * Checks the vocabulary page against a scripted test HTTP server. Each test sets answers for the
 * list and remove endpoints, then opens the page through Fixture and waits for loading to end. It
 * then checks which part of the body is shown, the cards, the snack bar message and the requests
 * the server recorded. The helpers dereference `page`, so they need openPage, or a direct
 * assignment to `page`, to run first.
 */
#include "fake_text_to_speech.h"
#include "page_test_window.h"
#include "pages/vocabulary/vocab_card.h"
#include "pages/vocabulary/vocabulary_page.h"
#include "providers/user_provider.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_tag.h"
#include "widgets/list_status_stack.h"
#include "widgets/phonetic_text.h"

#include <QLabel>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QString listPath = u"/vocabulary/list"_s;
const QString removePath = u"/vocabulary/remove"_s;

// Wraps a JSON array in a success envelope. `total` stays 2 whatever the records are, so only the
// records vary between answers.
QByteArray listOf(const QByteArray& records)
{
    return R"({"code":200,"data":{"records":)" + records + R"(,"total":2,"page":1}})";
}

// The two entries differ on purpose. Apple has an empty phonetic, a translation, an example and
// stage 3. Pear has a phonetic, stage 0, and no translation or example. cardsShowWhatEachEntryHas
// relies on those differences.
const QByteArray twoWords = listOf(R"([
    {"id":1,"word":"apple","translation":"苹果","phonetic":"","example":"An apple a day.",
     "review_stage":3},
    {"id":2,"word":"pear","phonetic":"/peə/","review_stage":0}])");

struct Fixture : PageTestWindow {
    explicit Fixture(bool signedIn = true)
        : PageTestWindow(signedIn)
    {
    }

    void openPage()
    {
        // QTRY_VERIFY keeps running the event loop until loading ends, so every test that uses
        // openPage starts after the first load has settled.
        page = open(new VocabularyPage(context));
        QTRY_VERIFY(!page->isLoading());
    }

    QString snackBarText() const
    {
        QuelmSnackBar* bar = QuelmSnackBarHost::of(page)->currentBar();
        // Returns an empty string while no bar is up, so QTRY_COMPARE keeps polling until a
        // message appears.
        return bar ? bar->message() : QString();
    }

    QStringList shownWords() const
    {
        // Reads the page's entries rather than its widgets, in the page's own order.
        QStringList words;
        for (const CloudVocabItem& entry : page->entries())
            words << entry.word();
        return words;
    }

    VocabularyPage* page = nullptr;
};

} // namespace

class TestVocabularyPage : public QObject {
    Q_OBJECT

private slots:
    // Sets the default locale to Chinese so the page builds the Chinese texts compared below.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh"_s)); }

    void signedOutAsksToSignInAndReportsTheFailedLoad()
    {
        // Signed out, the load fails before any request is sent, so no GET is recorded while the
        // failure still reaches the snack bar.
        Fixture fixture(false);
        fixture.openPage();
        QCOMPARE(fixture.page->body().shown(), ListStatusStack::Shown::notice);
        QCOMPARE(fixture.page->body().noticeText(), u"请先登录再使用生词本功能"_s);
        QVERIFY(fixture.page->refreshButton().isHidden());
        QTRY_COMPARE(fixture.snackBarText(), u"加载失败: Exception: Not logged in"_s);
        QVERIFY(fixture.server.requests("GET", listPath).isEmpty());
    }

    void cardsShowWhatEachEntryHas()
    {
        Fixture fixture;
        fixture.server.answer("GET", listPath, TestHttpServer::json(twoWords));
        fixture.openPage();
        QTRY_VERIFY(fixture.context.userProvider().isLoggedIn());
        QCOMPARE(fixture.page->body().shown(), ListStatusStack::Shown::content);
        QVERIFY(!fixture.page->refreshButton().isHidden());
        const QList<VocabCard*> cards = fixture.page->cards();
        QCOMPARE(cards.size(), 2);
        // The card order is not assumed; apple is picked by the text of its `wordText` label.
        VocabCard* apple = cards[0]->findChild<QLabel*>(u"wordText"_s)->text() == u"apple"_s
                               ? cards[0]
                               : cards[1];
        VocabCard* pear = apple == cards[0] ? cards[1] : cards[0];
        // Apple's phonetic is an empty string, and no PhoneticText is expected for it. Pear has
        // stage 0 and no translation, so it gets neither the tag nor the translation label.
        QVERIFY(!apple->findChild<PhoneticText*>());
        QCOMPARE(apple->findChild<QuelmTag*>(u"reviewStage"_s)->text(), u"复习阶段: 3"_s);
        QCOMPARE(apple->findChild<QLabel*>(u"exampleText"_s)->text(), u"例句: An apple a day."_s);
        QVERIFY(pear->findChild<PhoneticText*>());
        QVERIFY(!pear->findChild<QuelmTag*>());
        QVERIFY(!pear->findChild<QLabel*>(u"translationText"_s));

        QTest::mouseClick(pear->speakButton(), Qt::LeftButton);
        // The cast holds only because the test window's context supplies a FakeTextToSpeech.
        auto& speech = static_cast<FakeTextToSpeech&>(fixture.context.speech());
        QCOMPARE(speech.spoken, QStringList{u"pear"_s});
    }

    void deletingRemovesTheEntryAndReloads()
    {
        Fixture fixture;
        // Only the first GET gets both words. Any reload after the removal gets the one-word list,
        // which is what the final comparison waits for.
        fixture.server.answerOnce("GET", listPath, TestHttpServer::json(twoWords));
        fixture.server.answer("GET", listPath,
                              TestHttpServer::json(listOf(R"([{"id":2,"word":"pear"}])")));
        fixture.server.answer("POST", removePath, TestHttpServer::json(R"({"code":200})"));
        fixture.openPage();
        // Starts from the first card and switches to the one whose word is apple, whichever
        // position it has.
        VocabCard* apple = fixture.page->cards().first();
        for (VocabCard* card : fixture.page->cards()) {
            if (card->findChild<QLabel*>(u"wordText"_s)->text() == u"apple"_s)
                apple = card;
        }
        QTest::mouseClick(apple->deleteButton(), Qt::LeftButton);
        QTRY_COMPARE(fixture.shownWords(), QStringList{u"pear"_s});
        // The remove request must carry exactly the apple's id, 1, as its JSON body.
        QVERIFY(Json::parse(fixture.server.requests("POST", removePath).at(0).body.toStdString())
                == Json({{"id", 1}}));
    }

    void failedDeletionKeepsTheList()
    {
        Fixture fixture;
        fixture.server.answer("GET", listPath, TestHttpServer::json(twoWords));
        // The 404 carries a message, and the snack bar is expected to show it after the "删除失败:
        // Exception: " prefix.
        fixture.server.answer("POST", removePath,
                              TestHttpServer::json(R"({"message":"Vocabulary entry not found"})", 404));
        fixture.openPage();
        QTest::mouseClick(fixture.page->cards().first()->deleteButton(), Qt::LeftButton);
        QTRY_COMPARE(fixture.snackBarText(), u"删除失败: Exception: Vocabulary entry not found"_s);
        QCOMPARE(fixture.shownWords().size(), 2);
        // A single GET means a failed removal does not trigger a reload.
        QCOMPARE(fixture.server.requests("GET", listPath).size(), 1);
    }

    void failedLoadKeepsWhatWasShown_data()
    {
        // Two ways a reload can fail: a 503 with a text body, reported as a server error, and a
        // success envelope whose records are an object instead of a list.
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("failure");
        QTest::newRow("server error") << TestHttpServer::text("down", 503) << "Exception: Server error";
        QTest::newRow("records not a list") << TestHttpServer::json(listOf("{}"))
                                            << "Exception: \"records\" must be a list";
    }
    void failedLoadKeepsWhatWasShown()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, failure);
        Fixture fixture;
        // The first load succeeds and every later GET fails, so the reload below is the one that
        // fails while the earlier two words stay shown.
        fixture.server.answerOnce("GET", listPath, TestHttpServer::json(twoWords));
        fixture.server.answer("GET", listPath, answer);
        fixture.openPage();
        fixture.page->reload();
        QTRY_COMPARE(fixture.snackBarText(), u"加载失败: "_s + failure);
        QCOMPARE(fixture.shownWords().size(), 2);
        QCOMPARE(fixture.page->body().shown(), ListStatusStack::Shown::content);
    }

    void emptyBookAndTheLoadStartedLast()
    {
        Fixture fixture;
        // The first answer is held back 600 ms, while every later one is an immediate empty list.
        // The reload therefore starts second but finishes first.
        fixture.server.answerOnce("GET", listPath,
                                  TestHttpServer::json(twoWords).delayedBy(600ms));
        fixture.server.answer("GET", listPath, TestHttpServer::json(listOf("[]")));
        fixture.page = fixture.open(new VocabularyPage(fixture.context));
        // Waits until the first GET has reached the server, so the reload is a separate, later
        // request.
        QTRY_COMPARE(fixture.server.requests("GET", listPath).size(), 1);
        fixture.page->reload();
        QTRY_VERIFY(!fixture.page->isLoading());
        // Waiting 800 ms lets the delayed 600 ms answer arrive. The page must drop it as stale,
        // leaving the empty book and its notice.
        QTest::qWait(800);
        QVERIFY(fixture.page->entries().isEmpty());
        QCOMPARE(fixture.page->body().noticeText(), u"生词本为空"_s);
    }
};

QTEST_MAIN(TestVocabularyPage)
#include "tst_vocabulary_page.moc"
