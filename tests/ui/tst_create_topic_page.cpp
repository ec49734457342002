/*
 * Tests the create-topic page pushed onto a ScriptedAppContext whose test server answers the topic
 * creation POST. Fixture members are built in declaration order: first the app context, then the
 * page on that context, then the push. The push's PageResult receives the LearningTopic the page
 * hands back when it finishes. Cases either await _submit directly, or queue it so the submitting
 * state can be seen while a delayed reply is pending.
 */
#include "await_task.h"
#include "core/async.h"
#include "json_literal.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/create_topic_page.h"
#include "scripted_app_context.h"
#include "widgets/credit_prompt.h"
#include "widgets/insufficient_credits_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

using namespace std::chrono_literals;

namespace {

const QString createPath = QStringLiteral("/api/learning/topics/");

struct Fixture {
    ScriptedAppContext app;
    // QPointer becomes null if the page is deleted, so later checks of f.page show whether it
    // still exists.
    QPointer<CreateTopicPage> page = new CreateTopicPage(app.context);
    ScriptedAppContext::PageResult result = app.push(page);
};

} // namespace

class TestCreateTopicPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void startsWithB1AndTheFirstIconAndStatesTheCost()
    {
        Fixture f;
        QCOMPARE(f.page->difficulty(), QStringLiteral("B1"));
        QCOMPARE(f.page->icon(), QStringLiteral("🍳"));
        QCOMPARE(f.page->findChild<LearningCostNote*>("costNote")->text(),
                 QStringLiteral("先生成 25 个词，消耗 15 点岚露。学习时还可以继续追加"));
        f.page->chooseDifficulty("C1");
        // Choosing the same level twice leaves it chosen.
        f.page->chooseDifficulty("C1");
        QCOMPARE(f.page->difficulty(), QStringLiteral("C1"));
    }

    void aBlankNameSendsNothing()
    {
        Fixture f;
        f.page->nameField()->setText(QStringLiteral("   "));
        // A name of spaces fails before any request is sent and leaves the page out of the
        // submitting state.
        awaitTask(f.page->_submit());
        QCOMPARE(f.app.snackBarText(), QStringLiteral("请输入主题名称"));
        QCOMPARE(f.app.server.requests("POST", createPath).size(), 0);
        QVERIFY(!f.page->isSubmitting());
    }

    void createdTopicComesBack_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("words");
        QTest::addColumn<QString>("snackBar");
        QTest::newRow("full answer")
            << jsonLiteral("{'code':200,'data':{'id':12,'name':'早餐','words_total':25}}")
            << qint64(12) << "早餐" << qint64(25) << QString();
        // Without an id, the topic has id 0, the trimmed typed name and the count from
        // words_generated, 20.
        QTest::newRow("no id") << jsonLiteral("{'code':200,'data':{'words_generated':20}}")
                               << qint64(0) << "早餐 breakfast" << qint64(20) << QString();
        // A words_error still returns the topic, with 0 words, and shows the error in the snack
        // bar.
        QTest::newRow("words error") << jsonLiteral(
            "{'code':200,'data':{'id':5,'words_total':0,'words_error':'没有相关的词'}}")
                                     << qint64(5) << "早餐 breakfast" << qint64(0)
                                     << "主题已创建，但词表生成失败：没有相关的词";
    }
    void createdTopicComesBack()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, id);
        QFETCH(QString, name);
        QFETCH(qint64, words);
        QFETCH(QString, snackBar);
        Fixture f;
        // The 200ms delay keeps the request pending so the disabled form can be checked.
        f.app.server.answer("POST", createPath, TestHttpServer::json(answer).delayedBy(200ms));
        f.page->nameField()->setText(QStringLiteral("  早餐 breakfast "));
        f.page->descriptionField()->setPlainText(QStringLiteral(" 点餐 "));
        f.page->chooseIcon(QStringLiteral("🎯"));
        // The submit is queued so the test reaches its QTRY loop while it runs; awaiting it here
        // would only return after the reply.
        QMetaObject::invokeMethod(
            f.page, [&] { fireAndForget(f.page->_submit(), {}); }, Qt::QueuedConnection);
        // The pointer is checked first, as it is null once the page is deleted.
        QTRY_VERIFY(f.page && f.page->isSubmitting());
        QVERIFY(!f.page->nameField()->isEnabled());
        QTRY_VERIFY(f.result->has_value());

        const LearningTopic topic = f.result->value().value<LearningTopic>();
        QCOMPARE(topic.id, id);
        QCOMPARE(topic.name, name);
        QCOMPARE(topic.wordCount, words);
        QCOMPARE(topic.icon, QStringLiteral("🎯"));
        QVERIFY(!topic.isPreset);
        if (!snackBar.isEmpty())
            QCOMPARE(f.app.snackBarText(), snackBar);
        const Json sent =
            Json::parse(f.app.server.requests("POST", createPath)[0].body.toStdString());
        // The name and description are trimmed before sending: "  早餐 breakfast " goes up as "早餐
        // breakfast".
        QVERIFY(sent["name"] == "早餐 breakfast");
        QVERIFY(sent["description"] == "点餐");
    }

    void aShortageKeepsThePageAndTheInput()
    {
        Fixture f;
        f.app.server.answer(
            "POST", createPath,
            TestHttpServer::json(
                jsonLiteral("{'code':402,'message':'余额不足','data':{'required':15,'balance':3}}"),
                402));
        f.page->nameField()->setText(QStringLiteral("旅行"));
        awaitTask(f.page->_submit());
        // On a shortage the page stays, keeps the typed name and returns no result.
        QVERIFY(f.page);
        QCOMPARE(f.page->nameField()->text(), QStringLiteral("旅行"));
        QVERIFY(!f.page->isSubmitting());
        QCOMPARE(f.app.snackBarText(), QStringLiteral("岚露余额不足"));
        QTRY_VERIFY(f.app.window.findChild<InsufficientCreditsDialog*>());
        QVERIFY(!f.result->has_value());
    }
};

QTEST_MAIN(TestCreateTopicPage)
#include "tst_create_topic_page.moc"
