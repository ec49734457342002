/*
 * Checks SettingsProvider's filter and detail levels over a QSettings store. It covers the
 * defaults when nothing is stored, with the detail default set by the build's market, and stored
 * values, including unknown ones, read back as they are. Reading must not write defaults into the
 * store. The provider must announce once that the store was read, and each setter must emit, store
 * its value and survive a new provider.
 */
#include "providers/settings_provider.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Built once per market: the detail level nobody chose differs between them.
namespace {

// QUELM_TEST_MARKET is fixed at build time; "US" makes the unchosen detail level "medium", and any
// other market makes it "low".
const bool isUS = QStringLiteral(QUELM_TEST_MARKET) == QLatin1String("US");

// dir is declared before preferences, so the folder exists when the INI path is built from it and
// outlives the settings object. Each Store is its own folder, so no case sees another's values.
struct Store {
    Store()
        : preferences(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat)
    {
    }
    QTemporaryDir dir;
    QSettings preferences;
};

} // namespace

class TestSettingsProvider : public QObject {
    Q_OBJECT

private slots:
    void valuesAtStart_data()
    {
        QTest::addColumn<QVariant>("storedFilter"); // invalid: nothing stored
        QTest::addColumn<QVariant>("storedDetail");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("detail");

        const QString marketDetail = isUS ? QStringLiteral("medium") : QStringLiteral("low");
        QTest::newRow("first start") << QVariant() << QVariant() << "none" << marketDetail;
        QTest::newRow("stored choices") << QVariant("simple") << QVariant("high") << "simple"
                                        << "high";
        // A stored "low" wins even in the US build, where the default would be "medium".
        QTest::newRow("stored low in any market") << QVariant() << QVariant("low") << "none"
                                                  << "low";
        // Unknown values are kept as they are; the settings page then selects no row.
        QTest::newRow("unknown values") << QVariant("aggressive") << QVariant("") << "aggressive"
                                        << "";
    }
    void valuesAtStart()
    {
        QFETCH(QVariant, storedFilter);
        QFETCH(QVariant, storedDetail);
        QFETCH(QString, filter);
        QFETCH(QString, detail);
        Store store;
        if (storedFilter.isValid())
            store.preferences.setValue(SettingsProvider::filterLevelKey, storedFilter);
        if (storedDetail.isValid())
            store.preferences.setValue(SettingsProvider::detailLevelKey, storedDetail);

        SettingsProvider settings(store.preferences);
        QCOMPARE(settings.filterLevel(), filter);
        QCOMPARE(settings.detailLevel(), detail);
        // The key count must equal the number of values the row stored, for example 0 on first
        // start and 2 for stored choices, so reading never writes defaults back.
        QVERIFY(store.preferences.allKeys().size()
                == int(storedFilter.isValid()) + int(storedDetail.isValid()));
    }

    // Whoever creates the provider and then observes it still hears that the store was read.
    void notifiesOnceTheStoreIsRead()
    {
        Store store;
        SettingsProvider settings(store.preferences);
        // The spy is attached only after construction and still catches the signal, so it arrives
        // through the event loop.
        QSignalSpy changed(&settings, &SettingsProvider::changed);
        QVERIFY(changed.wait(1000));
        // Waits a little longer so a second emission would show up; the count must stay at 1.
        QTest::qWait(10);
        QCOMPARE(changed.size(), 1);
    }

    void aChoiceIsStoredAndSurvivesARestart()
    {
        Store store;
        {
            SettingsProvider settings(store.preferences);
            QSignalSpy changed(&settings, &SettingsProvider::changed);
            settings.setDetailLevel(QStringLiteral("low"));
            settings.setFilterLevel(QStringLiteral("simple"));
            // Both setters emit at once, before any event loop runs, so two signals are already
            // counted. The construction notice has not been delivered yet, so it is not among
            // them.
            QCOMPARE(changed.size(), 2);
            QCOMPARE(store.preferences.value(SettingsProvider::detailLevelKey).toString(), "low");
            QCOMPARE(store.preferences.value(SettingsProvider::filterLevelKey).toString(),
                     "simple");
        }
        // A new provider over the same store reads back what the setters wrote.
        SettingsProvider restarted(store.preferences);
        QCOMPARE(restarted.detailLevel(), QStringLiteral("low"));
        QCOMPARE(restarted.filterLevel(), QStringLiteral("simple"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsProvider)
#include "tst_settings_provider.moc"
