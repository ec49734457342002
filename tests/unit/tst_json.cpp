/*
 * Checks the lenient JSON helpers: parsing that reports bad input as a discarded value instead of
 * throwing, the display text of each JSON kind, and member lookup as text. The text rows require
 * several things: unsigned values beyond the signed 64-bit range print in full, whole reals keep
 * their ".0", lists and objects print with ", " and ": " separators, and object members stay in
 * source order rather than being sorted.
 */
#include "core/json.h"

#include <QTest>

class TestJson : public QObject {
    Q_OBJECT

private slots:
    void textForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("string") << QByteArray(R"("青岚 x")") << "青岚 x";
        QTest::newRow("integer") << QByteArray("200") << "200";
        QTest::newRow("negative") << QByteArray("-7") << "-7";
        QTest::newRow("huge unsigned") << QByteArray("18446744073709551615")
                                       << "18446744073709551615";
        QTest::newRow("whole real keeps .0") << QByteArray("5.0") << "5.0";
        QTest::newRow("fraction") << QByteArray("12.7") << "12.7";
        QTest::newRow("true") << QByteArray("true") << "true";
        QTest::newRow("null") << QByteArray("null") << "null";
        // Strings nested in a container lose their quotes, so "a" prints as a, and an empty list
        // prints as [].
        QTest::newRow("list") << QByteArray(R"([1,"a",[]])") << "[1, a, []]";
        QTest::newRow("object keeps order") << QByteArray(R"({"b":1,"a":{"c":null}})")
                                            << "{b: 1, a: {c: null}}";
    }
    void textForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QCOMPARE(jsonTextForm(parseJsonLenient(json)), text);
    }

    void memberText()
    {
        const Json object = parseJsonLenient(R"({"a":null,"b":3})");
        // A member holding null counts as absent, just like a missing key; a number member comes
        // back as its text form.
        QVERIFY(!jsonMemberText(object, "a"));
        QVERIFY(!jsonMemberText(object, "missing"));
        QCOMPARE(jsonMemberText(object, "b"), std::optional<QString>(QStringLiteral("3")));
        // A list has no members, so a lookup on a non-object yields nothing instead of failing.
        QVERIFY(!jsonMemberText(parseJsonLenient("[1]"), "b"));
    }

    void lenientParseNeverThrows()
    {
        // Truncated JSON, an empty buffer and bytes that are not valid UTF-8 each come back
        // discarded; the slot passes only if none of them throws.
        QVERIFY(parseJsonLenient("{").is_discarded());
        QVERIFY(parseJsonLenient("").is_discarded());
        QVERIFY(parseJsonLenient("\xff\xfe").is_discarded());
    }
};

QTEST_APPLESS_MAIN(TestJson)
#include "tst_json.moc"
