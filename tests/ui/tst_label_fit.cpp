#include "config/market_config.h"
#include "label_fit.h"
#include "page_catalogue.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

// Every page and dialog, with long names and addresses in its sample data, at the display
// scale this run was started with (QT_SCALE_FACTOR; the test is registered at 1, 1.5 and 2)
// and with the application font one step larger: no label's text is cut or covered.
class TestLabelFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installQuelmTheme();
        QLocale::setDefault(QLocale(MarketConfig::locale()));
        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        if (!scale.isEmpty())
            QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale.toDouble());
    }

    void labelsGetTheRoomTheirTextNeeds_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("fontStep");
        for (const QString& name : PageCatalogue::names()) {
            QTest::newRow(qPrintable(name)) << name << 0;
            QTest::newRow(qPrintable(name + QStringLiteral(" larger font"))) << name << 2;
        }
    }
    void labelsGetTheRoomTheirTextNeeds()
    {
        QFETCH(QString, page);
        QFETCH(int, fontStep);
        const QFont standard = QApplication::font();
        QFont larger = standard;
        larger.setPixelSize(standard.pixelSize() + fontStep);
        QApplication::setFont(larger);
        const auto restore = qScopeGuard([&] { QApplication::setFont(standard); });

        ScriptedAppContext app;
        const auto close = qScopeGuard([&app] { PageCatalogue::closeAll(app); });
        app.window.setLocale(QLocale(MarketConfig::locale()));
        PageCatalogue::answerSamples(app);
        QWidget* shown = PageCatalogue::build(page, app);
        QVERIFY(shown);
        app.push(shown);
        QWidget* window = shown->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The sample answers arrive and the page settles into its content; on a busy machine a
        // layout may still be on its way, so a misfit must last to count.
        QTest::qWait(400);
        QStringList problems;
        QTRY_VERIFY2_WITH_TIMEOUT((problems = labelsThatDoNotFit(window)).isEmpty(),
                                  qPrintable(problems.join(QStringLiteral("\n  "))), 3000);
    }
};

QTEST_MAIN(TestLabelFit)
#include "tst_label_fit.moc"
