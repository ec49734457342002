/*
 * Tests the main shell: the tab controller switches between a translate page and a learn page
 * built lazily by a factory, which must run once and keep the page's state between switches. A
 * second test grabs the navigation bar and counts strongly coloured pixels in the learn icon's
 * square, before and after selecting it, to show the icon is filled only while selected.
 */
#include "shell/main_shell.h"
#include "providers/main_tab_controller.h"
#include "theme/quelm_navigation_bar.h"

#include <QHash>
#include <QLineEdit>
#include <QTest>

namespace {

// Pixels of the learn tab's icon that stand out from the background behind it: an outlined
// icon has a fraction of a filled one's.
int learnIconInk(QuelmNavigationBar& bar)
{
    QTest::qWait(300); // the selection indicator grows in
    // RGB32 makes each pixel a packed QRgb, so equal colours fall into the same hash bucket.
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    constexpr int iconSide = 24;
    // The learn icon is taken as centred in the second of two equal slots; a 430 px wide bar gives
    // slotWidth 215 and a left edge of 215 + 107 - 12 = 310.
    const int slotWidth = image.width() / 2;
    const QRect icon(slotWidth + slotWidth / 2 - iconSide / 2,
                     (image.height() - 52) / 2 + 4, iconSide, iconSide);
    QHash<QRgb, int> counts;
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            ++counts[image.pixel(x, y)];
    // The most frequent colour in the square is taken as the background.
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    int ink = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Gray, red and blue differences are summed; a colour more than 60 away from the
        // background counts as ink.
        const int distance = std::abs(qGray(it.key()) - qGray(background))
                             + std::abs(qRed(it.key()) - qRed(background))
                             + std::abs(qBlue(it.key()) - qBlue(background));
        if (distance > 60)
            ink += it.value();
    }
    return ink;
}

} // namespace

class TestMainShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void tabsFollowTheControllerAndKeepTheirState()
    {
        MainTabController tabs;
        auto* translatePage = new QWidget;
        QLineEdit* learnPage = nullptr;
        int built = 0;
        // The factory counts its calls so the test can see the learn page is built once, on first
        // use.
        MainShell shell(tabs, translatePage, [&] {
            ++built;
            return learnPage = new QLineEdit;
        });
        shell.show();
        QCOMPARE(shell.currentTab(), translatePage);
        QCOMPARE(built, 0);
        QVERIFY(!shell.learnPage());

        tabs.showLearn();
        QCOMPARE(built, 1);
        QCOMPARE(shell.learnPage(), learnPage);
        QVERIFY(learnPage->isVisible());
        learnPage->setText(QStringLiteral("typed"));

        tabs.showTranslate();
        QCOMPARE(shell.currentTab(), translatePage);
        tabs.showLearn();
        QCOMPARE(built, 1);
        QVERIFY(learnPage->isVisible());
        QCOMPARE(learnPage->text(), QStringLiteral("typed"));
    }

    void theLearnTabIconIsFilledOnlyWhileSelected()
    {
        MainTabController tabs;
        MainShell shell(tabs, new QWidget, [] { return new QWidget; });
        shell.resize(430, 800);
        shell.show();
        auto* bar = shell.findChild<QuelmNavigationBar*>();
        QVERIFY(bar);
        const int outlined = learnIconInk(*bar);
        tabs.showLearn();
        const int filled = learnIconInk(*bar);
        // Over 20 ink pixels shows the idle icon was found; filled must exceed outlined by a
        // quarter, so outlined 100 needs filled above 125.
        QVERIFY2(outlined > 20 && filled * 4 > outlined * 5,
                 qPrintable(QStringLiteral("idle %1, selected %2").arg(outlined).arg(filled)));
    }
};

QTEST_MAIN(TestMainShell)
#include "tst_main_shell.moc"
