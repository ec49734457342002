#include "find_button.h"
#include "navigation/navigator.h"
#include "pages/translate/onboarding_dialog.h"
#include "widgets/confirm_charge_dialog.h"
#include "widgets/insufficient_credits_dialog.h"
#include "widgets/sign_in_prompt_dialog.h"

#include <QAbstractButton>
#include <QCoro/QCoroTask>
#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Gesture { pressButton, clickOutside, pressEscape };

void perform(PromptDialog& dialog, Gesture gesture, const QString& buttonText = {})
{
    switch (gesture) {
    case Gesture::pressButton: {
        QAbstractButton* button = buttonLabelled(dialog, buttonText);
        QVERIFY2(button, qPrintable(buttonText));
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case Gesture::clickOutside:
        QVERIFY(!dialog.panel()->geometry().contains(QPoint(4, 4)));
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(4, 4));
        break;
    case Gesture::pressEscape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    }
}

// A shown window with a navigator, as the app has.
struct Window {
    Navigator navigator;
    Window()
    {
        navigator.setRoot(new QWidget);
        navigator.resize(430, 932);
        navigator.show();
    }
};

} // namespace

Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(PromptDialog::Outcome)

class TestPromptDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh"_s)); }

    void confirmDialogAnswers_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("button");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("continue") << Gesture::pressButton << u"继续"_s << std::optional(true);
        QTest::newRow("cancel") << Gesture::pressButton << u"取消"_s << std::optional(false);
        QTest::newRow("click outside") << Gesture::clickOutside << QString()
                                       << std::optional<bool>();
        QTest::newRow("escape") << Gesture::pressEscape << QString() << std::optional<bool>();
    }

    void confirmDialogAnswers()
    {
        QFETCH(Gesture, gesture);
        QFETCH(QString, button);
        QFETCH(std::optional<bool>, answer);
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.navigator));
        auto* dialog = new ConfirmChargeDialog(u"生成单词"_s, u"将消耗 15 点岚露。"_s);
        QCoro::Task<QVariant> route = window.navigator.push(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The dialog covers the window that opened it, so clicks beside the panel reach it.
        QCOMPARE(dialog->geometry(), window.navigator.geometry());
        QCOMPARE(dialog->title(), u"生成单词"_s);

        perform(*dialog, gesture, button);
        const QVariant result = QCoro::waitFor(std::move(route));
        QCOMPARE(ConfirmChargeDialog::answerOf(result), answer);
    }

    void onboardingClosesOnlyByItsButton()
    {
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.navigator));
        auto* dialog = new OnboardingDialog(u"Ctrl + Alt + Shift + M"_s);
        QCoro::Task<QVariant> route = window.navigator.push(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Chinese-speaking users learn English from what they see.
        QCOMPARE(dialog->title(), u"从真实英文内容学习英语"_s);
        auto* hotKey = dialog->findChild<QLabel*>(u"hotKeyText"_s);
        QVERIFY(hotKey);
        QCOMPARE(hotKey->text(), u"截图快捷键：Ctrl + Alt + Shift + M"_s);

        perform(*dialog, Gesture::clickOutside);
        perform(*dialog, Gesture::pressEscape);
        dialog->close();
        QVERIFY(dialog->isVisible());
        QVERIFY(!route.isReady());

        perform(*dialog, Gesture::pressButton, u"知道了"_s);
        const QVariant result = QCoro::waitFor(std::move(route));
        QCOMPARE(PromptDialog::outcomeOf(result), PromptDialog::Outcome::accepted);
    }

    void signInPromptReportsTheChoice_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("button");
        QTest::addColumn<PromptDialog::Outcome>("outcome");
        QTest::newRow("sign in") << Gesture::pressButton << u"去登录"_s
                                 << PromptDialog::Outcome::accepted;
        QTest::newRow("cancel") << Gesture::pressButton << u"取消"_s
                                << PromptDialog::Outcome::declined;
        QTest::newRow("click outside") << Gesture::clickOutside << QString()
                                       << PromptDialog::Outcome::dismissed;
    }

    void signInPromptReportsTheChoice()
    {
        QFETCH(Gesture, gesture);
        QFETCH(QString, button);
        QFETCH(PromptDialog::Outcome, outcome);
        QWidget owner;
        owner.resize(430, 932);
        owner.show();
        SignInPromptDialog dialog(&owner);
        QCOMPARE(dialog.title(), u"需要登录"_s);
        QVERIFY(dialog.findChild<QLabel*>());
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        perform(dialog, gesture, button);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.outcome(), outcome);
    }

    void insufficientCreditsOffersTopUp()
    {
        QWidget owner;
        owner.resize(430, 932);
        owner.show();
        InsufficientCreditsDialog dialog(0, 15, u"岚露"_s, &owner);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        perform(dialog, Gesture::pressButton, u"前往充值"_s);
        QCOMPARE(dialog.outcome(), PromptDialog::Outcome::accepted);
    }
};

QTEST_MAIN(TestPromptDialog)
#include "tst_prompt_dialog.moc"
