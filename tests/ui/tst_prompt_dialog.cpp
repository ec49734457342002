/*
 * Tests the shared prompt dialogs under the Chinese locale: the charge confirmation, the
 * onboarding dialog, the sign-in prompt and the insufficient-credits prompt. Dialogs pushed on the
 * navigator come back as a QCoro task that resolves when they close. The test performs a gesture
 * with perform() and waits on that task with QCoro::waitFor. The sign-in and credits prompts are
 * instead opened over a plain owner widget and read back with outcome().
 */
#include "pages/translate/onboarding_dialog.h"
#include "prompt_gestures.h"
#include "widgets/confirm_charge_dialog.h"
#include "widgets/insufficient_credits_dialog.h"
#include "widgets/sign_in_prompt_dialog.h"

#include <QAbstractButton>
#include <QCoro/QCoroTask>
#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Registers the column types so QTest data rows can hold them.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(PromptDialog::Outcome)

class TestPromptDialog : public QObject {
    Q_OBJECT

private slots:
    // The button texts in the rows below are the Chinese ones, so the locale must be set before
    // any dialog is built.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh"_s)); }

    void confirmDialogAnswers_data()
    {
        QTest::addColumn<PromptGesture>("gesture");
        QTest::addColumn<QString>("button");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("continue") << PromptGesture::pressButton << u"继续"_s << std::optional(true);
        QTest::newRow("cancel") << PromptGesture::pressButton << u"取消"_s << std::optional(false);
        // Clicking outside or pressing Escape closes the confirmation with no answer, which gives
        // an empty optional rather than false.
        QTest::newRow("click outside") << PromptGesture::clickOutside << QString()
                                       << std::optional<bool>();
        QTest::newRow("escape") << PromptGesture::pressEscape << QString() << std::optional<bool>();
    }

    void confirmDialogAnswers()
    {
        QFETCH(PromptGesture, gesture);
        QFETCH(QString, button);
        QFETCH(std::optional<bool>, answer);
        PromptOwnerWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.navigator));
        auto* dialog = new ConfirmChargeDialog(u"生成单词"_s, u"将消耗 15 点岚露。"_s);
        // The task resolves with the dialog's result once a gesture closes it.
        QCoro::Task<QVariant> route = window.navigator.push(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The dialog covers the window that opened it, so clicks beside the panel reach it.
        QCOMPARE(dialog->geometry(), window.navigator.geometry());
        QCOMPARE(dialog->title(), u"生成单词"_s);

        perform(*dialog, gesture, button);
        // Runs the event loop until the dialog's result arrives.
        const QVariant result = QCoro::waitFor(std::move(route));
        QCOMPARE(ConfirmChargeDialog::answerOf(result), answer);
    }

    void onboardingClosesOnlyByItsButton()
    {
        PromptOwnerWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.navigator));
        auto* dialog = new OnboardingDialog(u"Ctrl + Alt + Shift + M"_s);
        QCoro::Task<QVariant> route = window.navigator.push(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Chinese-speaking users learn English from what they see.
        QCOMPARE(dialog->title(), u"从真实英文内容学习英语"_s);
        auto* hotKey = dialog->findChild<QLabel*>(u"hotKeyText"_s);
        QVERIFY(hotKey);
        QCOMPARE(hotKey->text(), u"截图快捷键：Ctrl + Alt + Shift + M"_s);

        // Outside clicks, Escape and even close() must all leave the onboarding dialog open and
        // its task pending.
        perform(*dialog, PromptGesture::clickOutside);
        perform(*dialog, PromptGesture::pressEscape);
        dialog->close();
        QVERIFY(dialog->isVisible());
        QVERIFY(!route.isReady());

        // Only its own button ends it, with an accepted outcome.
        perform(*dialog, PromptGesture::pressButton, u"知道了"_s);
        const QVariant result = QCoro::waitFor(std::move(route));
        QCOMPARE(PromptDialog::outcomeOf(result), PromptDialog::Outcome::accepted);
    }

    void signInPromptReportsTheChoice_data()
    {
        QTest::addColumn<PromptGesture>("gesture");
        QTest::addColumn<QString>("button");
        QTest::addColumn<PromptDialog::Outcome>("outcome");
        QTest::newRow("sign in") << PromptGesture::pressButton << u"去登录"_s
                                 << PromptDialog::Outcome::accepted;
        QTest::newRow("cancel") << PromptGesture::pressButton << u"取消"_s
                                << PromptDialog::Outcome::declined;
        QTest::newRow("click outside") << PromptGesture::clickOutside << QString()
                                       << PromptDialog::Outcome::dismissed;
    }

    void signInPromptReportsTheChoice()
    {
        QFETCH(PromptGesture, gesture);
        QFETCH(QString, button);
        QFETCH(PromptDialog::Outcome, outcome);
        // A shown 430 by 932 owner for the dialog to open over.
        QWidget owner;
        owner.resize(430, 932);
        owner.show();
        SignInPromptDialog dialog(&owner);
        QCOMPARE(dialog.title(), u"需要登录"_s);
        // The prompt must carry at least one label.
        QVERIFY(dialog.findChild<QLabel*>());
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        perform(dialog, gesture, button);
        // Every gesture in the rows closes the dialog.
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
        // Pressing the top-up button must accept the prompt.
        perform(dialog, PromptGesture::pressButton, u"前往充值"_s);
        QCOMPARE(dialog.outcome(), PromptDialog::Outcome::accepted);
    }
};

QTEST_MAIN(TestPromptDialog)
#include "tst_prompt_dialog.moc"
