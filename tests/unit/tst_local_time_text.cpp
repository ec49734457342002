/*
 * Checks that ISO 8601 server timestamps are shown as local minute text in year-month-day
 * hour:minute form, with seconds and milliseconds cut rather than rounded. Empty text or text that
 * is not a date comes back unchanged, as does the epoch start given in UTC.
 */
#include "core/local_time_text.h"

#include <QTest>
#include <QTimeZone>
#include <ctime>

// Runs in UTC+8 so local times are known.
class TestLocalTimeText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Shanghai");
        // tzset makes the C runtime reread TZ; it runs in initTestCase so the zone is set before
        // the first conversion.
        tzset();
    }

    void serverTimesReadInLocalTime_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("shown");
        QTest::newRow("utc") << QStringLiteral("2025-03-07T08:05:00Z")
                             << QStringLiteral("2025-03-07 16:05");
        // 23:59:59 at −01:00 is 00:59:59 UTC on the 8th, which is 08:59 here; this shows the date
        // rolling over and the seconds being cut.
        QTest::newRow("offset") << QStringLiteral("2025-03-07T23:59:59-01:00")
                                << QStringLiteral("2025-03-08 08:59");
        QTest::newRow("milliseconds")
            << QStringLiteral("2025-01-02T03:04:05.678Z") << QStringLiteral("2025-01-02 11:04");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("not a date") << QStringLiteral("next month") << QStringLiteral("next month");
    }
    void serverTimesReadInLocalTime()
    {
        QFETCH(QString, iso);
        QFETCH(QString, shown);
        QCOMPARE(isoToLocalMinuteText(iso), shown);
    }

    void epochStartIsShownInLocalTime()
    {
        QCOMPARE(localMinuteText(QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc())),
                 QStringLiteral("1970-01-01 08:00"));
    }
};

QTEST_APPLESS_MAIN(TestLocalTimeText)
#include "tst_local_time_text.moc"
