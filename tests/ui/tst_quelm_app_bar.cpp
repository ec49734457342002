#include "navigation/navigator.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_icon_button.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A page whose only content is an app bar.
QWidget* pageWithAppBar(QuelmAppBar** appBar)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    *appBar = quelmAppBar(QStringLiteral("Title"), {}, page);
    layout->addWidget(*appBar);
    return page;
}

} // namespace

class TestQuelmAppBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void backButtonOnlyAboveTheRootAndItClosesItsPage()
    {
        Navigator navigator;
        QuelmAppBar* rootBar = nullptr;
        navigator.setRoot(pageWithAppBar(&rootBar));
        navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        QVERIFY(!rootBar->findChild<QuelmIconButton*>());

        QuelmAppBar* pushedBar = nullptr;
        QPointer<QWidget> pushed = pageWithAppBar(&pushedBar);
        navigator.open(pushed);
        auto* back = pushedBar->findChild<QuelmIconButton*>();
        QVERIFY(back);
        QCOMPARE(back->toolTip(), QStringLiteral("返回"));

        back->click();
        QTRY_VERIFY(!pushed);
        QCOMPARE(navigator.currentWidget(), navigator.root());
    }
};

QTEST_MAIN(TestQuelmAppBar)
#include "tst_quelm_app_bar.moc"
