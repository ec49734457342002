/*
 * Checks HistoryItem conversions to and from database-style rows, and the local history filter.
 * createTimeText and parseCreateTime turn times into local-time text with milliseconds and back,
 * toMap and fromMap round-trip a row, and fromMap must throw HistoryRowError on each malformed
 * row. filterLocalHistory is checked on three JSON items for case-insensitive and non-ASCII
 * matching.
 */
#include "services/history/history_filter.h"
#include "services/history/history_item.h"

#include <QTest>

namespace {

// Builds a row with the four columns fromMap reads; values stay QVariants so tests can pass nulls,
// wrong types or blobs.
QVariantMap row(QVariant id, QVariant imagePath, QVariant translationJson, QVariant createTime)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("imagePath"), imagePath},
            {QStringLiteral("translationJson"), translationJson},
            {QStringLiteral("createTime"), createTime}};
}

HistoryItem itemWithJson(const QString& json)
{
    // No id and an empty image path, since only the JSON matters for filtering.
    return HistoryItem(std::nullopt, QString(), json, QDateTime::currentDateTime());
}

} // namespace

class TestHistoryItem : public QObject {
    Q_OBJECT

private slots:
    void createTimeText_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("milliseconds always written")
            << QDateTime(QDate(2024, 3, 9), QTime(7, 5, 2)) << "2024-03-09T07:05:02.000";
        QTest::newRow("milliseconds") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 7))
                                      << "2024-12-31T23:59:59.007";
        // The expected text is built with the same format from the local conversion, so the row
        // holds in any time zone.
        QTest::newRow("UTC time written as local time")
            << QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC).toLocalTime()
            << QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC)
                   .toLocalTime()
                   .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    }
    void createTimeText()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(::createTimeText(time), text);
        // Parsing the written text must return the same time, so writing and reading are inverse.
        QCOMPARE(::parseCreateTime(text), time);
    }

    void parseCreateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("time"); // invalid: does not parse
        const QDate day(2024, 1, 2);
        // Only milliseconds survive: .123456 reads as 123 ms.
        QTest::newRow("microseconds") << "2024-01-02T03:04:05.123456"
                                      << QDateTime(day, QTime(3, 4, 5, 123));
        QTest::newRow("no fraction") << "2024-01-02T03:04:05" << QDateTime(day, QTime(3, 4, 5));
        // A space may stand for T, and a one-digit fraction means tenths: .5 is 500 ms.
        QTest::newRow("space separator") << "2024-01-02 03:04:05.5"
                                         << QDateTime(day, QTime(3, 4, 5, 500));
        // A Z suffix is read as UTC and then converted to local time.
        QTest::newRow("UTC designator")
            << "2024-01-02T03:04:05.000Z" << QDateTime(day, QTime(3, 4, 5), Qt::UTC).toLocalTime();
        QTest::newRow("garbage") << "yesterday" << QDateTime();
        QTest::newRow("month 13") << "2024-13-02T03:04:05" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void parseCreateTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, time);
        const QDateTime parsed = ::parseCreateTime(text);
        // Failing rows only check that parsing failed; valid ones also require LocalTime, so a UTC
        // result for the same instant would fail.
        QCOMPARE(parsed.isValid(), time.isValid());
        if (time.isValid()) {
            QCOMPARE(parsed, time);
            QCOMPARE(parsed.timeSpec(), Qt::LocalTime);
        }
    }

    void toMapAndBack()
    {
        const QDateTime time(QDate(2025, 2, 3), QTime(4, 5, 6, 789));
        const HistoryItem fresh(std::nullopt, QString(), QStringLiteral("{}"), time);
        const QVariantMap map = fresh.toMap();
        // QVariantMap keys come back sorted, so this fixes the exact column set rather than an
        // insertion order.
        QCOMPARE(map.keys(), (QStringList{QStringLiteral("createTime"), QStringLiteral("id"),
                                         QStringLiteral("imagePath"),
                                         QStringLiteral("translationJson")}));
        // An item without an id writes a null id.
        QVERIFY(map.value(QStringLiteral("id")).isNull());
        QCOMPARE(map.value(QStringLiteral("imagePath")), QVariant(QString()));
        QVERIFY(!map.value(QStringLiteral("imagePath")).toString().isNull()); // binds "", not NULL
        QCOMPARE(map.value(QStringLiteral("createTime")).toString(),
                 QStringLiteral("2025-02-03T04:05:06.789"));

        // Adds the id a stored row would carry so fromMap reads a complete row.
        QVariantMap stored = map;
        stored.insert(QStringLiteral("id"), qint64(41));
        const HistoryItem read = HistoryItem::fromMap(stored);
        QCOMPARE(read.id(), std::optional<qint64>(41));
        QCOMPARE(read.imagePath(), QString());
        QCOMPARE(read.translationJson(), QStringLiteral("{}"));
        QCOMPARE(read.createTime(), time);

        // The listing hands the JSON over as the UTF-8 bytes it is stored as.
        stored.insert(QStringLiteral("translationJson"), QByteArray("{\"a\":\"Ä\"}"));
        QCOMPARE(HistoryItem::fromMap(stored).translationJson(), QStringLiteral("{\"a\":\"Ä\"}"));
        // searchText lowercases the text, non-ASCII Ä to ä included, and returns it as UTF-8
        // bytes.
        QCOMPARE(HistoryItem::fromMap(stored).searchText(), QByteArray("{\"a\":\"ä\"}"));
    }

    void unreadableRows_data()
    {
        const QVariant text = QStringLiteral("t");
        const QVariant time = QStringLiteral("2024-01-02T03:04:05.000");
        // A typed null QString, as a NULL text column reads, which differs from an empty string.
        const QVariant null = QVariant(QMetaType::fromType<QString>());
        QTest::addColumn<QVariantMap>("row");
        QTest::newRow("NULL imagePath") << row(1, null, text, time);
        QTest::newRow("NULL translationJson") << row(1, text, null, time);
        QTest::newRow("NULL createTime") << row(1, text, text, null);
        // A missing column must throw rather than default.
        QTest::newRow("missing column") << QVariantMap{{QStringLiteral("createTime"), time}};
        QTest::newRow("blob text") << row(1, QByteArray("x"), text, time);
        QTest::newRow("bad date") << row(1, text, text, QStringLiteral("03/04/2024"));
        // The id must be an integer; the text "1" is not converted.
        QTest::newRow("id a text") << row(QStringLiteral("1"), text, text, time);
    }
    void unreadableRows()
    {
        QFETCH(QVariantMap, row);
        // Every malformed row is rejected with the same exception type.
        QVERIFY_THROWS_EXCEPTION(HistoryRowError, HistoryItem::fromMap(row));
    }

    void localFilter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{QStringLiteral("{\"original\":\"Apple\"}"),
                              QStringLiteral("{\"original\":\"ÄPFEL\"}"),
                              QStringLiteral("{\"translation\":\"苹果\"}")};
        // An empty query keeps all items, in input order.
        QTest::newRow("empty query shows all") << "" << all;
        QTest::newRow("case-insensitive") << "aPPLE" << QStringList{all[0]};
        QTest::newRow("non-ASCII case") << "äpfel" << QStringList{all[1]};
        QTest::newRow("Chinese") << "苹果" << QStringList{all[2]};
        // Matching runs over the raw JSON, so key names such as original match too.
        QTest::newRow("key names match") << "ORIGINAL" << QStringList{all[0], all[1]};
        QTest::newRow("nothing") << "pear" << QStringList{};
    }
    void localFilter()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        QList<HistoryItem> items;
        for (const QString& json : {QStringLiteral("{\"original\":\"Apple\"}"),
                                    QStringLiteral("{\"original\":\"ÄPFEL\"}"),
                                    QStringLiteral("{\"translation\":\"苹果\"}")})
            items.append(itemWithJson(json));
        QStringList result;
        for (const HistoryItem& item : filterLocalHistory(items, query))
            result << item.translationJson();
        QCOMPARE(result, shown);
    }
};

QTEST_APPLESS_MAIN(TestHistoryItem)
#include "tst_history_item.moc"
