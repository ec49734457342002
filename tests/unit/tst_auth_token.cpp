/*
 * Table-driven QtTest checks of the free functions that read session tokens. accessTokenExpiry
 * decodes the JWT payload and turns exp into an instant, and shouldRefreshSession decides from
 * expiry, issue time and a refresh token whether to renew. parseRefreshTokens picks the access and
 * refresh tokens out of a parsed answer, and refreshBodyRejected spots a 401 or 403 code. Text
 * columns use an <absent> marker to mean std::nullopt, both as input and as the expected result.
 */
#include "services/auth/auth_token.h"
#include "test_jwt.h"

#include <QTest>

namespace {

// A marker no row uses as a real value, so it can stand for a missing optional in QString columns.
const QString absent = QStringLiteral("<absent>");

std::optional<QString> optionalText(const QString& text)
{
    if (text == absent)
        return std::nullopt;
    return text;
}

// URL-safe base64 without trailing =, so rows can build tokens by hand next to testJwt.
QByteArray base64Url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

class TestAuthToken : public QObject {
    Q_OBJECT

private slots:
    void accessTokenExpiry_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<qint64>("expiryMs"); // -1: absent

        // 1700000000 seconds written in milliseconds; rows that give exp in either unit expect
        // this same instant.
        const qint64 instant = 1700000000000;
        QTest::newRow("seconds") << testJwt("{\"exp\":1700000000}") << instant;
        QTest::newRow("same instant in milliseconds")
            << testJwt("{\"exp\":1700000000000}") << instant;
        // The fraction is dropped, not rounded: 1700000000.9 gives 1700000000 s.
        QTest::newRow("fraction dropped") << testJwt("{\"exp\":1700000000.9}") << instant;
        // An exp up to 100000000000 counts as seconds and is multiplied by 1000, which gives
        // 100000000000000 ms; one more is taken as milliseconds already.
        QTest::newRow("threshold still seconds")
            << testJwt("{\"exp\":100000000000}") << qint64(100000000000000);
        QTest::newRow("just above threshold is milliseconds")
            << testJwt("{\"exp\":100000000001}") << qint64(100000000001);
        // Encoded without OmitTrailingEquals, so any trailing = is kept in the payload.
        QTest::newRow("padding present")
            << QString::fromLatin1("h." + QByteArray("{\"exp\":1700000000}").toBase64(
                                              QByteArray::Base64UrlEncoding) + ".s")
            << instant;
        // No signature part is needed; only the payload after the first dot is read.
        QTest::newRow("two parts are enough")
            << QString::fromLatin1("h." + base64Url("{\"exp\":1700000000}")) << instant;
        // exp must be a JSON number; a numeric string does not count.
        QTest::newRow("exp as text") << testJwt("{\"exp\":\"1700000000\"}") << qint64(-1);
        QTest::newRow("no exp") << testJwt("{\"sub\":\"1\"}") << qint64(-1);
        QTest::newRow("exp null") << testJwt("{\"exp\":null}") << qint64(-1);
        QTest::newRow("payload is a list") << testJwt("[1700000000]") << qint64(-1);
        QTest::newRow("payload not JSON") << testJwt("exp=1") << qint64(-1);
        QTest::newRow("one part") << QStringLiteral("abc") << qint64(-1);
        QTest::newRow("empty") << QString() << qint64(-1);
        QTest::newRow("not base64") << QStringLiteral("h.!!!!.s") << qint64(-1);
        // Five base64 characters leave a remainder of 1 when divided by 4, and no input decodes to
        // that length.
        QTest::newRow("impossible length") << QStringLiteral("h.abcde.s") << qint64(-1);
        // The byte 0xff cannot appear in UTF-8, so the payload is refused.
        QTest::newRow("not UTF-8")
            << QString::fromLatin1("h." + base64Url("{\"exp\":1,\"n\":\"\xff\"}") + ".s")
            << qint64(-1);
        QTest::newRow("non-ASCII in the token") << QStringLiteral("h.ëyJ.s") << qint64(-1);
        // Instants no calendar holds must not overflow.
        QTest::newRow("huge real") << testJwt("{\"exp\":1.5e300}") << qint64(-1);
        // Taken as seconds, the smallest 64-bit value would overflow when multiplied by 1000, so
        // the row expects no expiry.
        QTest::newRow("huge negative seconds")
            << testJwt("{\"exp\":-9223372036854775808}") << qint64(-1);
        // 2^64-1 lies above the qint64 range and gives no expiry.
        QTest::newRow("above signed range") << testJwt("{\"exp\":18446744073709551615}")
                                            << qint64(-1);
    }
    void accessTokenExpiry()
    {
        QFETCH(QString, token);
        QFETCH(qint64, expiryMs);
        // The leading :: reaches the free function, which the slot of the same name would
        // otherwise hide; the other slots below do the same.
        const auto expiry = ::accessTokenExpiry(token);
        if (expiryMs < 0) {
            QVERIFY(!expiry);
            return;
        }
        QVERIFY(expiry);
        QCOMPARE(expiry->toMSecsSinceEpoch(), expiryMs);
    }

    void shouldRefreshSession_data()
    {
        QTest::addColumn<QString>("accessToken");
        QTest::addColumn<int>("issuedMinutesAgo"); // -1: absent
        QTest::addColumn<QString>("refreshToken");
        QTest::addColumn<bool>("renew");

        // The same instant in seconds that the test slot uses for now, so the expiries below are
        // relative to it.
        const qint64 now = 1700000000;
        const QString noExp = testJwt("{\"sub\":\"1\"}");
        const QString in16 = testJwtExpiringAt(now + 16 * 60);
        const QString in15 = testJwtExpiringAt(now + 15 * 60);
        const QString expired = testJwtExpiringAt(now - 60);

        // Without a refresh token there is never a renewal, even when the access token has
        // expired.
        QTest::newRow("no refresh token") << expired << 1 << absent << false;
        QTest::newRow("empty refresh token") << expired << 1 << QString() << false;
        // A refresh token with no access token always renews.
        QTest::newRow("no access token") << absent << 1 << "r" << true;
        QTest::newRow("empty access token") << QString() << 1 << "r" << true;
        // Without an issue time the session renews even with 16 minutes left.
        QTest::newRow("no issued-at") << in16 << -1 << "r" << true;
        // With no exp, the age decides: 59 minutes keeps the session and 60 renews it.
        QTest::newRow("no exp, 59 minutes old") << noExp << 59 << "r" << false;
        QTest::newRow("no exp, 60 minutes old") << noExp << 60 << "r" << true;
        // The margin is 15 minutes: 16 minutes left keeps the session, while 15 renews it.
        QTest::newRow("expires in 16 minutes") << in16 << 1 << "r" << false;
        QTest::newRow("expires in 15 minutes") << in15 << 1 << "r" << true;
        QTest::newRow("expired") << expired << 1 << "r" << true;
        // An opaque token has no exp, so it is judged by age, and one minute is under the
        // 60-minute limit.
        QTest::newRow("opaque token, fresh") << QStringLiteral("opaque") << 1 << "r" << false;
    }
    void shouldRefreshSession()
    {
        QFETCH(QString, accessToken);
        QFETCH(int, issuedMinutesAgo);
        QFETCH(QString, refreshToken);
        QFETCH(bool, renew);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
        // -1 in the column becomes no issue time; any other value is counted back from now in
        // minutes.
        const auto issuedAt = issuedMinutesAgo < 0
            ? std::nullopt
            : std::optional<QDateTime>(now.addSecs(-60 * issuedMinutesAgo));
        QCOMPARE(::shouldRefreshSession(optionalText(accessToken), issuedAt, now,
                                        optionalText(refreshToken)),
                 renew);
    }

    void parseRefreshTokens_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("accessToken");
        QTest::addColumn<QString>("refreshToken");

        QTest::newRow("both in data")
            << QByteArray(R"({"code":200,"data":{"token":"a","refresh_token":"r"}})") << "a" << "r";
        // The data object is searched before the top level, and no refresh_token appears in
        // either, so refresh stays absent.
        QTest::newRow("data comes before the top level")
            << QByteArray(R"({"token":"top","data":{"access_token":"inner"}})") << "inner"
            << absent;
        // Within one object token is read before access_token, whatever their order in the JSON.
        QTest::newRow("token before access_token in one candidate")
            << QByteArray(R"({"access_token":"second","token":"first"})") << "first" << absent;
        // The text null counts as no token, so the search goes on to access_token.
        QTest::newRow("text null is no token")
            << QByteArray(R"({"token":"null","access_token":"a"})") << "a" << absent;
        QTest::newRow("trimmed") << QByteArray(R"({"token":"  a  ","refresh_token":" r "})")
                                 << "a" << "r";
        // Each token is searched for separately, so the two can come from different levels.
        QTest::newRow("refresh from the top, access from data")
            << QByteArray(R"({"data":{"token":"a"},"refresh_token":"r"})") << "a" << "r";
        QTest::newRow("data that is a list is skipped")
            << QByteArray(R"({"data":["x"],"token":"a"})") << "a" << absent;
        QTest::newRow("numbers use their text form") << QByteArray(R"({"token":123})") << "123"
                                                     << absent;
        QTest::newRow("refresh null") << QByteArray(R"({"token":"a","refresh_token":null})")
                                      << "a" << absent;
        QTest::newRow("blank token only") << QByteArray(R"({"token":"  "})") << absent << absent;
        // A refresh token alone is not enough: without an access token the whole result is absent.
        QTest::newRow("no token") << QByteArray(R"({"refresh_token":"r"})") << absent << absent;
        QTest::newRow("a list") << QByteArray(R"([{"token":"a"}])") << absent << absent;
        QTest::newRow("a text") << QByteArray(R"("token")") << absent << absent;
        QTest::newRow("not JSON") << QByteArray("token=a") << absent << absent;
    }
    void parseRefreshTokens()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, accessToken);
        QFETCH(QString, refreshToken);
        const auto tokens = ::parseRefreshTokens(parseJsonLenient(answer));
        // An absent access token means the row expects no result at all.
        if (accessToken == absent) {
            QVERIFY(!tokens);
            return;
        }
        QVERIFY(tokens);
        QCOMPARE(tokens->accessToken, accessToken);
        // A missing refresh token is compared as the absent marker.
        QCOMPARE(tokens->refreshToken.value_or(absent), refreshToken);
    }

    // 401 and 403 count as a number, as exact text or as a real with no fraction; padded text,
    // other codes, null, no code, a list and text that is not JSON do not.
    void refreshBodyRejected_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("401") << QByteArray(R"({"code":401})") << true;
        QTest::newRow("403") << QByteArray(R"({"code":403})") << true;
        QTest::newRow("text 401") << QByteArray(R"({"code":"401"})") << true;
        QTest::newRow("text 403") << QByteArray(R"({"code":"403"})") << true;
        QTest::newRow("real 401") << QByteArray(R"({"code":401.0})") << true;
        QTest::newRow("padded text") << QByteArray(R"({"code":" 401"})") << false;
        QTest::newRow("402") << QByteArray(R"({"code":402})") << false;
        QTest::newRow("200") << QByteArray(R"({"code":200,"token":"a"})") << false;
        QTest::newRow("code null") << QByteArray(R"({"code":null})") << false;
        QTest::newRow("no code") << QByteArray(R"({"message":"401"})") << false;
        QTest::newRow("a list") << QByteArray("[401]") << false;
        QTest::newRow("not JSON") << QByteArray("401 Unauthorized") << false;
    }
    void refreshBodyRejected()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, rejected);
        QCOMPARE(::refreshBodyRejected(parseJsonLenient(answer)), rejected);
    }
};

QTEST_APPLESS_MAIN(TestAuthToken)
#include "tst_auth_token.moc"
