#include "app/my_app.h"
#include "app_session.h"
#include "fake_platform_services.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/create_topic_page.h"
#include "pages/learning/topics/delete_topic_dialog.h"
#include "pages/learning/topics/learning_home_page.h"
#include "pages/learning/topics/topic_card.h"
#include "pages/learning/topics/topic_detail_screen.h"
#include "pages/learning/topics/topic_header_card.h"
#include "pages/learning/topics/topic_more_button.h"
#include "shell/main_shell.h"
#include "theme/quelm_navigation_bar.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

bool listsTopic(const LearningHomePage& home, qint64 id)
{
    const QList<TopicCard*>& cards = home.view().cards();
    return std::any_of(cards.begin(), cards.end(),
                       [&](const TopicCard* card) { return card->topic().id == id; });
}

} // namespace

class TestLearningFlow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh"_s)); }

    // One session for the whole flow: the learn tab with the preset topics, a new topic with
    // its generated words, its hub, and deleting it again.
    void learnTabCreatesOpensAndDeletesATopic()
    {
        AppSession session(fakePlatformServices());
        QVERIFY(session.start());
        // The app root puts the market's home, the two-tab shell, in place of the bare page.
        MyApp app(*session.context);
        auto* shell = session.window.findChild<MainShell*>();
        QVERIFY(shell);
        QVERIFY2(!shell->learnPage(), "the learn tab is built on first opening");

        auto* tabs = shell->findChild<QuelmNavigationBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          QPoint(tabs->width() * 3 / 4, tabs->height() / 2));
        auto* home = qobject_cast<LearningHomePage*>(shell->learnPage());
        QVERIFY(home);
        QTRY_COMPARE_WITH_TIMEOUT(home->view().shownPage(), u"list"_s, 10000);
        const QList<TopicCard*>& presets = home->view().cards();
        QVERIFY(std::any_of(presets.begin(), presets.end(),
                            [](const TopicCard* card) { return card->topic().isPreset; }));

        home->findChild<QAbstractButton*>(u"newTopicButton"_s)->click();
        CreateTopicPage* create = nullptr;
        QTRY_VERIFY((create = qobject_cast<CreateTopicPage*>(session.topPage())));
        QTest::keyClicks(create->nameField(), u"breakfast"_s);
        create->descriptionField()->setPlainText(u"早餐、咖啡和面包"_s);
        create->findChild<QAbstractButton*>(u"createButton"_s)->click();

        TopicDetailScreen* detail = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((detail = qobject_cast<TopicDetailScreen*>(session.topPage())),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isRefreshing(), 10000);
        const qint64 created = detail->topic().id;
        QVERIFY(listsTopic(*home, created));
        QCOMPARE(detail->topic().name, u"breakfast"_s);
        QCOMPARE(detail->topic().difficulty, u"B1"_s);
        QCOMPARE(detail->topic().wordCount, 25);
        QCOMPARE(detail->header().progressText(), u"完成进度 0%"_s);

        detail->moreButton()->deleteAction()->trigger();
        DeleteTopicDialog* confirm = nullptr;
        QTRY_VERIFY((confirm = session.window.findChild<DeleteTopicDialog*>()));
        confirm->accept();
        QTRY_COMPARE_WITH_TIMEOUT(session.topPage(), session.window.navigator().root(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(home->view().shownPage(), u"list"_s, 10000);
        QVERIFY(!listsTopic(*home, created));
    }
};

QTEST_MAIN(TestLearningFlow)
#include "tst_learning_flow.moc"
