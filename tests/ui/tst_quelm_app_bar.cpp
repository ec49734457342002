/*
 * Checks the app bar on pages shown in a Navigator. Each test builds pages with pageWithAppBar,
 * sets one as the navigator's root and opens another above it, then looks inside the pushed page's
 * bar for its back button and title label. Closing is observed through a QPointer, which turns
 * null once the navigator has destroyed the page.
 */
#include "navigation/navigator.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_icon_button.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A page whose only content is an app bar.
QWidget* pageWithAppBar(QuelmAppBar** appBar)
{
    // The page is returned without a parent for the navigator to take, and the bar comes back
    // through the out-parameter so a test can reach it.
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
    // With the Chinese locale, the back button's tooltip compared later comes out in Chinese.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void backButtonOnlyAboveTheRootAndItClosesItsPage()
    {
        Navigator navigator;
        QuelmAppBar* rootBar = nullptr;
        navigator.setRoot(pageWithAppBar(&rootBar));
        navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        // The root page has nothing to go back to, so its bar holds no icon button at all.
        QVERIFY(!rootBar->findChild<QuelmIconButton*>());

        QuelmAppBar* pushedBar = nullptr;
        QPointer<QWidget> pushed = pageWithAppBar(&pushedBar);
        navigator.open(pushed);
        auto* back = pushedBar->findChild<QuelmIconButton*>();
        QVERIFY(back);
        QCOMPARE(back->toolTip(), QStringLiteral("返回"));

        back->click();
        // QTRY_VERIFY keeps polling because the page may be deleted later from the event loop, not
        // inside click().
        QTRY_VERIFY(!pushed);
        QCOMPARE(navigator.currentWidget(), navigator.root());
    }

    // A title too long for the bar ends in an ellipsis; the tooltip and screen readers have
    // all of it. Escape goes back like the back button, which Tab reaches first.
    void longTitleIsCutAndEscapeGoesBack()
    {
        Navigator navigator;
        QuelmAppBar* rootBar = nullptr;
        navigator.setRoot(pageWithAppBar(&rootBar));
        // 360 px leaves the bar too narrow for the title set below.
        navigator.resize(360, 300);
        navigator.show();
        navigator.activateWindow();
        // The key clicks below need an active window with keyboard focus, not just an exposed one.
        QVERIFY(QTest::qWaitForWindowActive(&navigator));
        QuelmAppBar* pushedBar = nullptr;
        QPointer<QWidget> pushed = pageWithAppBar(&pushedBar);
        auto* field = new QLineEdit(pushed);
        navigator.open(pushed);
        const QString title = QStringLiteral("A topic name far too long to be shown whole in the bar");
        pushedBar->setTitle(title);
        auto* label = pushedBar->findChild<QLabel*>();
        // U+2026 is the one-character ellipsis, and the next check shows that the shortened text
        // fits the label's width.
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(label->sizeHint().width() <= label->width());
        QCOMPARE(label->toolTip(), title);
        QCOMPARE(pushedBar->title(), title);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), title);

        auto* back = pushedBar->findChild<QuelmIconButton*>();
        field->setFocus();
        // Shift+Tab from the only field lands on the back button and Tab comes back, so the button
        // comes before the field in the tab order.
        QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), back);
        QTest::keyClick(back, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(!pushed);
    }
};

QTEST_MAIN(TestQuelmAppBar)
#include "tst_quelm_app_bar.moc"
