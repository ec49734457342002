#include "shell/main_shell.h"
#include "providers/main_tab_controller.h"

#include <QLineEdit>
#include <QTest>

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
};

QTEST_MAIN(TestMainShell)
#include "tst_main_shell.moc"
