/*
 * Drives the dictionary page against a scripted HTTP server, from a signed-in user typing a query
 * to the entries the reply lists. Each test builds a Fixture, which serves one delayed lookup
 * answer, signs in and pushes the page. Checks cover the request body, the loading state, the
 * market-dependent hint, and error display. They also count balance refreshes made after the page
 * settled.
 */
#include "await_task.h"
#include "fake_text_to_speech.h"
#include "providers/user_provider.h"
#include "pages/dictionary/dictionary_page.h"
#include "scripted_app_context.h"
#include "theme/quelm_button.h"
#include "theme/quelm_tag.h"
#include "widgets/phonetic_text.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString lookUpPath = QStringLiteral("/api/learning/dictionary");
const QString creditPath = QStringLiteral("/api/auth/credit/info");
// The market is fixed at build time, so both the expected hints and the default locale follow it.
const bool chinese = QStringLiteral(QUELM_TEST_MARKET) == QStringLiteral("CN");

// Picks the expected text for the market the test binary was built for.
QString byMarket(const char* cn, const char* us)
{
    return QString::fromUtf8(chinese ? cn : us);
}

// One opened dictionary page per test; the lookup answer is registered before the page exists, so
// the first query already meets it.
struct Fixture {
    explicit Fixture(const QByteArray& answer, int status = 200)
    {
        // The 50 ms delay keeps a lookup in flight long enough for the tests to see the loading
        // state and click again during it.
        app.server.answer("POST", lookUpPath, TestHttpServer::json(answer, status).delayedBy(50ms));
        // Waiting for the sign-in here means the page is built for a user who is already logged
        // in.
        awaitTask(app.context.userProvider().login(QStringLiteral("a"), QStringLiteral("r")));
        page = new DictionaryPage(app.context);
        result = app.push(page);
        QTest::qWait(50);
        // Taken after a 50 ms wait, so any balance requests the page made while opening are not
        // counted as refreshes.
        creditsAtStart = app.server.requests("GET", creditPath).size();
    }

    // Balance refreshes since the page opened.
    qsizetype creditRefreshes() const { return app.server.requests("GET", creditPath).size() - creditsAtStart; }

    // Sets the field and presses Return, so a lookup starts through the keyboard path, not the
    // button.
    void lookUp(const QString& text)
    {
        page->queryField().setText(text);
        QTest::keyClick(&page->queryField(), Qt::Key_Return);
    }

    ScriptedAppContext app;
    QPointer<DictionaryPage> page;
    ScriptedAppContext::PageResult result;
    qsizetype creditsAtStart = 0;
};

} // namespace

class TestDictionaryPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(chinese ? QStringLiteral("zh") : QStringLiteral("en"))); }

    void entriesAndTheHintFollowTheReply()
    {
        Fixture f(R"({"code":200,"data":{"direction":"cn2en","words":[
            {"original":"早饭","translation":"breakfast","phonetic":"zǎofàn","pos":"n.","example":"早饭吃了吗","example_cn":"Had breakfast?"},
            {"original":"饭","translation":"meal"}]}})");
        // The market's own direction first: from English in the CN market, from Chinese in the US one.
        QCOMPARE(f.page->queryField().placeholderText(),
                 byMarket("Enter a word or sentence...", "Enter a Chinese word or sentence..."));
        QVERIFY(f.page->isShowingEmptyState());
        // Surrounding spaces are typed on purpose; the body check below expects them trimmed.
        f.lookUp(QStringLiteral("  早饭 "));
        QVERIFY(f.page->isLoading());
        QVERIFY(f.page->lookUpButton().isBusy());
        // A click while the first lookup is still pending; the single POST counted below shows it
        // was ignored.
        f.page->lookUpButton().click();
        QTRY_VERIFY(!f.page->isLoading());
        QCOMPARE(f.app.server.requests("POST", lookUpPath).size(), 1);
        const Json sent = Json::parse(f.app.server.requests("POST", lookUpPath)[0].body.toStdString());
        QCOMPARE(sent["text"].get<std::string>(), std::string("早饭"));
        // The page always asks the server to detect the direction; the reply's direction only
        // changes the hint.
        QCOMPARE(sent["direction"].get<std::string>(), std::string("auto"));
        QTRY_COMPARE(f.creditRefreshes(), 1);

        QCOMPARE(f.page->entries().size(), 2);
        // After a cn2en reply the CN market switches its hint to Chinese, while the US market
        // keeps the text it started with.
        QCOMPARE(f.page->queryField().placeholderText(), byMarket("输入中文单词或句子...", "Enter a Chinese word or sentence..."));
        const QList<QLabel*> headwords = f.page->findChildren<QLabel*>(QStringLiteral("headword"));
        QCOMPARE(headwords.size(), 2);
        // Only the first entry has pos, phonetic and example_cn, so each of those widgets appears
        // once while both headwords appear.
        QCOMPARE(f.page->findChildren<QuelmTag*>(QStringLiteral("partOfSpeech")).size(), 1);
        QCOMPARE(f.page->findChildren<PhoneticText*>(QStringLiteral("phonetic")).size(), 1);
        QCOMPARE(f.page->findChildren<QLabel*>(QStringLiteral("exampleTranslation")).size(), 1);

        // The second speak button belongs to the second entry, so the fake speech engine must have
        // spoken exactly its original word.
        f.page->findChildren<QAbstractButton*>(QStringLiteral("speakButton")).at(1)->click();
        QCOMPARE(static_cast<FakeTextToSpeech&>(f.app.context.speech()).spoken, QStringList{QStringLiteral("饭")});
    }

    // A reply without words or direction: the empty state again, the English hint, and the
    // balance is still refreshed.
    void replyWithoutWords_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("missing") << QByteArray(R"({"code":200,"data":{}})");
        // Words of the wrong type and a null direction must be treated like missing ones, not as a
        // parse failure.
        QTest::newRow("not a list") << QByteArray(R"({"code":200,"data":{"words":"none","direction":null}})");
    }

    void replyWithoutWords()
    {
        QFETCH(QByteArray, answer);
        Fixture f(answer);
        f.lookUp(QStringLiteral("breakfast"));
        QTRY_VERIFY(!f.page->isLoading());
        QVERIFY(f.page->isShowingEmptyState());
        QCOMPARE(f.page->queryField().placeholderText(), QStringLiteral("Enter a word or sentence..."));
        QTRY_COMPARE(f.creditRefreshes(), 1);
    }

    void failureKeepsTheQuery()
    {
        // The HTTP status and the body code are both 422, so the page's message comes from the
        // body.
        Fixture f(R"({"code":422,"message":"没有找到"})", 422);
        f.lookUp(QStringLiteral("?!"));
        QTRY_VERIFY(!f.page->isLoading());
        // The server message is shown behind a cross mark, and the typed query stays for a retry.
        QCOMPARE(f.page->errorText(), QStringLiteral("❌ 没有找到"));
        QCOMPARE(f.page->queryField().text(), QStringLiteral("?!"));
        QVERIFY(f.page->entries().isEmpty());
    }

    void blankQueriesNeverReachTheServer()
    {
        Fixture f(R"({"code":200,"data":{}})");
        // An empty string and spaces only both count as blank, by Return and by button alike.
        f.lookUp(QString());
        f.lookUp(QStringLiteral("   "));
        f.page->lookUpButton().click();
        // Gives any request that was wrongly sent time to reach the server before the count is
        // checked.
        QTest::qWait(100);
        QVERIFY(f.app.server.requests("POST", lookUpPath).isEmpty());
        QVERIFY(!f.page->isLoading());
    }
};

QTEST_MAIN(TestDictionaryPage)
#include "tst_dictionary_page.moc"
