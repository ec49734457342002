/*
 * Tests how LearningResponse turns API answers and transport failures into data or ServiceFailure
 * exceptions. _ensureSuccess inspects only object bodies; it accepts a code of 200 as an integer
 * or text and otherwise throws the server message or a fallback. _extractData, _asMap and _asList
 * unwrap the data member and check its shape. _dioMessage and _failure choose the text and
 * exception for a failed request, using InsufficientCreditsException for a 402. Expected texts
 * come from byMarket, because the build links one market's settings.
 */
#include "config/market_config.h"
#include "json_literal.h"
#include "services/learning/learning_response.h"
#include "services/net/service_failure.h"

#include <QTest>

namespace {

// Picks the expected text for the market this executable was built for, so one expectation serves
// both builds.
QString byMarket(const char* us, const char* cn)
{
    return QString::fromUtf8(MarketConfig::isUS() ? us : cn);
}

// The status defaults to 200, and the body goes through the lenient parser, so a malformed literal
// becomes a discarded body.
ApiResponse answer(const char* singleQuoted, int status = 200)
{
    return {status, parseJsonLenient(jsonLiteral(singleQuoted))};
}

// The message of the ServiceFailure `call` throws; empty when it throws nothing.
template<typename Call>
QString failureMessage(Call call)
{
    // The catch clause also takes subclasses of ServiceFailure; any other exception type escapes
    // and fails the slot.
    try {
        call();
    } catch (const ServiceFailure& failure) {
        return failure.message();
    }
    return QString();
}

} // namespace

class TestLearningResponse : public QObject {
    Q_OBJECT

private slots:
    void failureTextForms()
    {
        // A plain failure prefixes "Exception: " in its text form, and what() gives the same text
        // as UTF-8; an AuthException shows its message bare.
        const ServiceFailure plain(QStringLiteral("Topic not found"));
        QCOMPARE(plain.textForm(), QStringLiteral("Exception: Topic not found"));
        QCOMPARE(QString::fromUtf8(plain.what()), plain.textForm());
        const AuthException auth(QStringLiteral("密码错误"));
        QCOMPARE(auth.textForm(), QStringLiteral("密码错误"));
        QCOMPARE(QString::fromUtf8(auth.what()), QStringLiteral("密码错误"));
    }

    void ensureSuccess_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure"); // empty: accepted

        const QString requestFailed = byMarket("Request failed", "请求失败");
        // Code 200 is accepted as an integer or as text, but the real 200.0 is rejected, and a
        // missing code is a failure.
        QTest::newRow("code 200") << jsonLiteral("{'code':200}") << QString();
        QTest::newRow("code text 200") << jsonLiteral("{'code':'200'}") << QString();
        QTest::newRow("code 0 with message") << jsonLiteral("{'code':0,'message':'Topic gone'}")
                                             << "Topic gone";
        // The HTTP status is 200 in every row, yet a body code of 402 still fails, carrying the
        // server's message.
        QTest::newRow("code 402 inside a 200") << jsonLiteral("{'code':402,'message':'Top up'}")
                                               << "Top up";
        QTest::newRow("code real 200") << jsonLiteral("{'code':200.0}") << requestFailed;
        QTest::newRow("missing code") << jsonLiteral("{'data':{}}") << requestFailed;
        // A null message falls back to the localised request-failed text, while a number message
        // is shown as its text.
        QTest::newRow("message null") << jsonLiteral("{'code':500,'message':null}")
                                      << requestFailed;
        QTest::newRow("message number") << jsonLiteral("{'code':500,'message':7}") << "7";
        // Bodies that are not objects, including the discarded value from an empty buffer, pass
        // without any code check.
        QTest::newRow("a list") << jsonLiteral("[1]") << QString();
        QTest::newRow("a text") << jsonLiteral("'ok'") << QString();
        QTest::newRow("no body") << QByteArray() << QString();
    }
    void ensureSuccess()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        const ApiResponse response{200, parseJsonLenient(body)};
        QCOMPARE(failureMessage([&] { LearningResponse::_ensureSuccess(response); }), failure);
    }

    void extractAndShape()
    {
        const QString formatError = byMarket("Unexpected response format", "返回数据格式错误");
        // _extractData returns the data member of a successful answer, and _asList returns the
        // list under a key, empty when the key is missing.
        const Json data = LearningResponse::_extractData(answer("{'code':200,'data':{'a':[1]}}"));
        QCOMPARE(LearningResponse::_asMap(data).at("a").size(), 1u);
        QCOMPARE(LearningResponse::_asList(data, "a").size(), 1u);
        QVERIFY(LearningResponse::_asList(data, "b").empty());
        // A key holding an object instead of a list also gives an empty list; here _asList reads
        // the raw body, so no code check applies.
        QVERIFY(LearningResponse::_asList(answer("{'a':{'x':1}}").body, "a").empty());

        // A top-level list has no data member, so _extractData gives null instead of throwing.
        const Json none = LearningResponse::_extractData(answer("['not', 'an', 'object']"));
        QVERIFY(none.is_null());
        // _asMap rejects null with the market's format error unless the caller passes its own
        // message.
        QCOMPARE(failureMessage([&] { LearningResponse::_asMap(none); }), formatError);
        QCOMPARE(failureMessage([&] {
                     LearningResponse::_asMap(none, QStringLiteral("Topic format error"));
                 }),
                 QStringLiteral("Topic format error"));
        // A text value where a map is expected is a format error too.
        QCOMPARE(failureMessage([&] { LearningResponse::_asList(Json("text"), "a"); }),
                 formatError);
        // A present code other than 200, with no message, makes _extractData throw the generic
        // request failure.
        QCOMPARE(failureMessage([&] { LearningResponse::_extractData(answer("{'code':1}")); }),
                 byMarket("Request failed", "请求失败"));
    }

    void failure_data()
    {
        QTest::addColumn<int>("status"); // 0: no answer at all
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("description"); // empty: none
        QTest::addColumn<bool>("insufficient");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("required");
        QTest::addColumn<qint64>("balance");

        const QString none;
        // A 402 status produces the credit shortage; the balance 12.7 comes back as 12, so the
        // fraction is dropped.
        QTest::newRow("402 with amounts")
            << 402 << jsonLiteral("{'message':'Not enough','data':{'required':30,'balance':12.7}}")
            << none << true << "Not enough" << qint64(30) << qint64(12);
        // A body code of 402 marks a shortage whatever the HTTP status, and missing amounts read
        // as 0. The real 402.0 counts too, unlike 200.0 in ensureSuccess, but the text "402" does
        // not.
        QTest::newRow("code 402 in another status")
            << 400 << jsonLiteral("{'code':402,'data':{'required':5}}") << none << true
            << "Generate failed" << qint64(5) << qint64(0);
        QTest::newRow("code real 402") << 400 << jsonLiteral("{'code':402.0}") << none << true
                                       << "Generate failed" << qint64(0) << qint64(0);
        QTest::newRow("code text 402 is no shortage")
            << 400 << jsonLiteral("{'code':'402','message':'m'}") << none << false << "m"
            << qint64(0) << qint64(0);
        QTest::newRow("402 without data") << 402 << QByteArray() << none << true
                                          << "Generate failed" << qint64(0) << qint64(0);
        // Amounts that are text, lists or beyond the qint64 range become 0 rather than failing.
        QTest::newRow("402 amounts of the wrong type")
            << 402 << jsonLiteral("{'data':{'required':'30','balance':[1]}}") << none << true
            << "Generate failed" << qint64(0) << qint64(0);
        QTest::newRow("402 amounts out of range")
            << 402 << jsonLiteral("{'data':{'required':1e300,'balance':-1e300}}") << none
            << true << "Generate failed" << qint64(0) << qint64(0);
        // Message priority runs from a non-empty server message, to the transport description, to
        // the caller's fallback; an empty message string counts as missing.
        QTest::newRow("server message wins")
            << 500 << jsonLiteral("{'message':'Model busy'}") << none << false << "Model busy"
            << qint64(0) << qint64(0);
        QTest::newRow("empty message falls back to the description")
            << 500 << jsonLiteral("{'message':''}") << "timed out" << false << "timed out"
            << qint64(0) << qint64(0);
        QTest::newRow("time-out shows the client's description")
            << 0 << QByteArray() << "The server took too long to answer" << false
            << "The server took too long to answer" << qint64(0) << qint64(0);
        // A text body has no message member, so even a 502 takes the fallback.
        QTest::newRow("text body uses the fallback")
            << 502 << jsonLiteral("'Bad gateway'") << none << false << "Generate failed"
            << qint64(0) << qint64(0);
        QTest::newRow("blank message uses the fallback")
            << 500 << jsonLiteral("{'message':''}") << none << false << "Generate failed"
            << qint64(0) << qint64(0);
    }
    void failure()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, description);
        QFETCH(bool, insufficient);
        QFETCH(QString, message);
        QFETCH(qint64, required);
        QFETCH(qint64, balance);
        // Status 0 leaves the response empty to model a request that got no answer, and an empty
        // description likewise becomes nullopt.
        std::optional<ApiResponse> response;
        if (status != 0)
            response = ApiResponse{status, parseJsonLenient(body)};
        const TransportFailure transportFailure(
            response, description.isEmpty() ? std::nullopt : std::optional(description));

        const QString fallback = QStringLiteral("Generate failed");
        // _dioMessage alone must give the same text that the built exception carries.
        QCOMPARE(LearningResponse::_dioMessage(transportFailure, fallback), message);
        try {
            // _failure returns the exception as an exception_ptr; rethrowing it lets the catch
            // clauses check its type, with the shortage clause tried first.
            std::rethrow_exception(LearningResponse::_failure(transportFailure, fallback));
        } catch (const InsufficientCreditsException& shortage) {
            QVERIFY(insufficient);
            QCOMPARE(shortage.message(), message);
            QCOMPARE(shortage.required(), required);
            QCOMPARE(shortage.balance(), balance);
        } catch (const ServiceFailure& plain) {
            QVERIFY(!insufficient);
            // Plain failures carry the "Exception: " prefix in their text form, as
            // failureTextForms shows.
            QCOMPARE(plain.textForm(), QStringLiteral("Exception: ") + message);
        }
    }
};

QTEST_APPLESS_MAIN(TestLearningResponse)
#include "tst_learning_response.moc"
