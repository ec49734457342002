/*
 * Tests the credit text helpers in Chinese and English. The helpers take a widget and follow its
 * locale, which Context sets. The dialog takes no widget, so the test sets the default locale
 * before building it. learningFailureText is checked for its prefix stripping, and
 * learningCostLoading for the parts of its loading view.
 */
#include "widgets/credit_prompt.h"
#include "widgets/progress_spinner.h"

#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A widget whose interface language is `language`.
struct Context {
    QWidget widget;
    // The locale is set on this widget alone, not as the application default.
    explicit Context(const QString& language) { widget.setLocale(QLocale(language)); }
};

} // namespace

class TestCreditPrompt : public QObject {
    Q_OBJECT

private slots:
    void costText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("creditName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Chinese") << u"zh"_s << u"岚露"_s << u"消耗 15 点岚露"_s;
        QTest::newRow("English") << u"en"_s << u"credits"_s << u"Uses 15 credits"_s;
    }

    void costText()
    {
        QFETCH(QString, language);
        QFETCH(QString, creditName);
        QFETCH(QString, expected);
        const Context context(language);
        QCOMPARE(creditCostText(context.widget, 15, creditName), expected);
    }

    void insufficientCredits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("creditName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("Chinese")
            << u"zh"_s << u"岚露"_s << u"岚露余额不足"_s
            << u"本次操作需要 15 岚露，您的当前余额为 3 岚露。\n请前往个人中心充值或开通会员以继续使用。"_s;
        QTest::newRow("English")
            << u"en"_s << u"Credits"_s << u"Not enough Credits"_s
            << u"This action needs 15 Credits. Your balance is 3 Credits. Add credits from your profile to continue."_s;
    }

    void insufficientCredits()
    {
        QFETCH(QString, language);
        QFETCH(QString, creditName);
        QFETCH(QString, title);
        QFETCH(QString, body);
        const Context context(language);
        QCOMPARE(insufficientCreditsTitle(context.widget, creditName), title);
        QCOMPARE(insufficientCreditsText(context.widget, 3, 15, creditName), body);

        // The default locale set here stays in effect for the later test functions of this run.
        QLocale::setDefault(QLocale(language));
        const InsufficientCreditsDialog dialog(3, 15, creditName);
        QCOMPARE(dialog.title(), title);
        QCOMPARE(dialog.message(), body);
    }

    void failureText_data()
    {
        QTest::addColumn<QString>("textForm");
        QTest::addColumn<QString>("expected");
        // Only a leading "Exception: " is removed; the same text elsewhere, as in the third row,
        // stays.
        QTest::newRow("plain failure") << u"Exception: 服务器繁忙"_s << u"服务器繁忙"_s;
        QTest::newRow("other text unchanged") << u"网络错误"_s << u"网络错误"_s;
        QTest::newRow("prefix only at the start") << u"Error Exception: x"_s << u"Error Exception: x"_s;
    }

    void failureText()
    {
        QFETCH(QString, textForm);
        QFETCH(QString, expected);
        QCOMPARE(learningFailureText(textForm), expected);
    }

    void loadingViewStatesItsCost()
    {
        const Context context(u"zh"_s);
        // The caller owns the returned widget; unique_ptr deletes it, with its note and spinner,
        // at the end of the test.
        std::unique_ptr<QWidget> loading(
            learningCostLoading(context.widget, 15, u"正在生成单词"_s, u"岚露"_s));
        auto* note = loading->findChild<LearningCostNote*>();
        QVERIFY(note);
        QCOMPARE(note->text(), u"正在生成单词，消耗 15 点岚露"_s);
        QVERIFY(loading->findChild<ProgressSpinner*>());
    }
};

QTEST_MAIN(TestCreditPrompt)
#include "tst_credit_prompt.moc"
