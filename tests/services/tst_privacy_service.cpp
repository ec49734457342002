/*
 * Exercises the privacy service against a local HTTP server through a real API client, covering
 * the data export, the deletion request and the text of their failures. Each test builds its own
 * Fixture and tells the server what to answer for one method and path. It then awaits the
 * service's task. Success cases compare the returned JSON, and failure cases compare the start of
 * the failure's text form. The deletion tests also read back the request body the server recorded.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "services/net/api_client.h"
#include "services/net/service_failure.h"
#include "services/privacy/privacy_service.h"
#include "test_http_server.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString exportPath = QStringLiteral("/api/privacy/export");
const QString deletionPath = QStringLiteral("/api/privacy/deletion-requests");

// Members are initialised in declaration order, so server and store exist before client is built
// from them, and client exists before privacy; reordering the fields below would hand client
// objects that are not yet built.
struct Fixture {
    Fixture()
        : client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , privacy(client)
    {
    }

    // The text form of the failure `task` ends in, or empty when it succeeds.
    template<typename Task> QString failureOf(Task task)
    {
        try {
            // Only ServiceFailure is caught, so any other exception escapes failureOf and fails
            // the test.
            awaitTask(std::move(task));
        } catch (const ServiceFailure& failure) {
            return failure.textForm();
        }
        return QString();
    }

    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    PrivacyService privacy;
};

} // namespace

class TestPrivacyService : public QObject {
    Q_OBJECT

private slots:
    void exportGivesTheDataObjectAsItCame()
    {
        Fixture f;
        f.server.answer("GET", exportPath, TestHttpServer::json(
            R"({"code":200,"data":{"orders":[],"account":{"email":"a@b.c","name":"小明"}}})"));
        // The expected dump keeps orders before account as the server sent them, and keeps the
        // name as raw UTF-8, so the returned Json must preserve key order and must not escape
        // non-ASCII text.
        const Json data = awaitTask(f.privacy.exportMyData());
        QCOMPARE(data.dump(), std::string(R"({"orders":[],"account":{"email":"a@b.c","name":"小明"}})"));
    }

    // Big enough to be decoded away from the window's thread.
    void aLargeExportArrivesWhole()
    {
        Fixture f;
        const QByteArray history(3 * 1024 * 1024, 'h');
        f.server.answer("GET", exportPath,
                        TestHttpServer::json(R"({"code":200,"data":{"history":")" + history
                                             + R"("}})"));
        const Json data = awaitTask(f.privacy.exportMyData());
        // Only the length is compared, which keeps the failure message short; 3 * 1024 * 1024
        // gives 3145728 characters, and any truncation or lost tail changes that count.
        QCOMPARE(data["history"].get<std::string>().size(), std::size_t(history.size()));
    }

    void failures_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("text");
        // The first three rows expect the same text whenever data is not an object, whether it is
        // a list, is absent, or the body is not JSON at all.
        QTest::newRow("export: data is a list")
            << false << TestHttpServer::json(R"({"code":200,"data":[1]})")
            << "Exception: Export payload missing";
        QTest::newRow("export: data missing")
            << false << TestHttpServer::json(R"({"code":200})") << "Exception: Export payload missing";
        QTest::newRow("export: body is no object")
            << false << TestHttpServer::text("ok") << "Exception: Export payload missing";
        QTest::newRow("export: server message")
            << false << TestHttpServer::json(R"({"code":401,"message":"Invalid or expired token"})", 401)
            << "Exception: Invalid or expired token";
        QTest::newRow("deletion: server message")
            << true << TestHttpServer::json(R"({"code":400,"message":"The note is too long"})", 400)
            << "Exception: The note is too long";
        // An empty 502 body carries no message, so the text falls back to the HTTP status.
        QTest::newRow("deletion: no message")
            << true << TestHttpServer::text("", 502) << "Exception: HTTP 502";
    }
    void failures()
    {
        QFETCH(bool, deletion);
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, text);
        Fixture f;
        f.server.answer(deletion ? "POST" : "GET", deletion ? deletionPath : exportPath, answer);
        const QString failure = deletion ? f.failureOf(f.privacy.submitDeletionRequest())
                                         : f.failureOf(f.privacy.exportMyData());
        // startsWith lets the failure text carry detail after the expected part, and on a mismatch
        // the actual text is printed. A success gives an empty string, which fails here because
        // every expected text is non-empty.
        QVERIFY2(failure.startsWith(text), qPrintable(failure));
    }

    void deletionRequestSendsAnEmptyNoteAndGivesTheAnswer_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("envelope") << TestHttpServer::json(
            R"({"code":200,"data":{"support_email":"help@x.y"}})")
                                  << QByteArray(R"({"code":200,"data":{"support_email":"help@x.y"}})");
        // A body that is not a JSON object is wrapped in an envelope with code 200 and the raw
        // text as data, and an empty body gives null data.
        QTest::newRow("no object") << TestHttpServer::text("recorded")
                                   << QByteArray(R"({"code":200,"data":"recorded"})");
        QTest::newRow("empty answer") << TestHttpServer::text("")
                                      << QByteArray(R"({"code":200,"data":null})");
    }
    void deletionRequestSendsAnEmptyNoteAndGivesTheAnswer()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QByteArray, result);
        Fixture f;
        f.server.answer("POST", deletionPath, answer);
        const Json answered = awaitTask(f.privacy.submitDeletionRequest());
        QCOMPARE(QByteArray::fromStdString(answered.dump()), result);
        QCOMPARE(f.server.requests("POST", deletionPath).constFirst().body,
                 QByteArray(R"({"note":""})"));
    }
};

QTEST_GUILESS_MAIN(TestPrivacyService)
#include "tst_privacy_service.moc"
