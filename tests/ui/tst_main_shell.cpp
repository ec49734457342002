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
        auto* learnPage = new QLineEdit;
        MainShell shell(tabs, translatePage, learnPage);
        shell.show();
        QCOMPARE(shell.currentTab(), translatePage);

        tabs.showLearn();
        QCOMPARE(shell.currentTab(), learnPage);
        learnPage->setText(QStringLiteral("typed"));

        tabs.showTranslate();
        QCOMPARE(shell.currentTab(), translatePage);
        tabs.showLearn();
        QCOMPARE(shell.currentTab(), learnPage);
        QCOMPARE(learnPage->text(), QStringLiteral("typed"));
    }
};

QTEST_MAIN(TestMainShell)
#include "tst_main_shell.moc"
