#include "config/market_config.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "page_catalogue.h"
#include "theme/quelm_card.h"
#include "theme/quelm_navigation_bar.h"
#include "theme/quelm_theme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

// Who a failure is about: the class, the object name and what it says.
QString describe(const QWidget* widget)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    return QStringLiteral("%1 '%2' \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             text.isEmpty() ? widget->toolTip() : text);
}

QString describe(const QList<QWidget*>& widgets)
{
    QStringList all;
    for (const QWidget* widget : widgets)
        all.append(describe(widget));
    return all.join(QStringLiteral("; "));
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
    return read ? read->text(QAccessible::Name).trimmed() : QString();
}

QAccessible::Role accessibleRole(QWidget* widget)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
    return read ? read->role() : QAccessible::NoRole;
}

// The controls of `window` the keyboard should reach: shown, enabled and taking Tab focus.
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() == window && widget->isVisible() && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            stops.append(widget);
    }
    return stops;
}

// Of a group of buttons where one excludes the others, Tab reaches one and the arrow keys the
// rest, as with radio buttons: the group stands for all of them.
const QObject* groupOf(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->autoExclusive() ? button->parent() : nullptr;
}

QList<QWidget*> notReached(const QList<QWidget*>& expected, const QList<QWidget*>& reached)
{
    QSet<const QObject*> reachedGroups;
    for (const QWidget* widget : reached) {
        if (const QObject* group = groupOf(widget))
            reachedGroups.insert(group);
    }
    QList<QWidget*> missed;
    for (QWidget* widget : expected) {
        if (!reached.contains(widget) && !reachedGroups.contains(groupOf(widget)))
            missed.append(widget);
    }
    return missed;
}

void pressTab(QWidget* window, bool forward)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
}

// The focus chain as Tab (or Shift+Tab) walks it from the current focus, once round.
QList<QWidget*> walk(QWidget* window, int limit, bool forward)
{
    QList<QWidget*> reached;
    for (int step = 0; step < limit; ++step) {
        pressTab(window, forward);
        QWidget* focused = QApplication::focusWidget();
        if (!focused || (!reached.isEmpty() && focused == reached.first()))
            break;
        if (reached.isEmpty() || reached.last() != focused)
            reached.append(focused);
    }
    return reached;
}

// Where Tab goes back up the page instead of on down or across: once round the page allows one
// such step, from the last control to the first; each further one is out of reading order.
QStringList stepsAgainstReadingOrder(const QList<QWidget*>& chain)
{
    QStringList steps;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        const QRect from(chain[i]->mapToGlobal(QPoint()), chain[i]->size());
        const QRect to(chain[i + 1]->mapToGlobal(QPoint()), chain[i + 1]->size());
        // Up into the next column is still reading order.
        if (to.bottom() < from.top() && to.left() < from.right())
            steps.append(describe(chain[i]) + QStringLiteral(" -> ") + describe(chain[i + 1]));
    }
    return steps;
}

// The signal a control reports its activation with, after cutting what the page connected to
// it, so activating it here changes nothing else; empty for text fields, which take typing.
QByteArray activationSignal(QWidget* widget)
{
    const auto cut = [widget](std::initializer_list<const char*> signatures) {
        for (const char* signature : signatures)
            QObject::disconnect(widget, signature, nullptr, nullptr);
    };
    if (qobject_cast<QAbstractButton*>(widget)) {
        cut({SIGNAL(clicked(bool)), SIGNAL(pressed()), SIGNAL(released()), SIGNAL(toggled(bool))});
        return SIGNAL(clicked(bool));
    }
    if (qobject_cast<QuelmCard*>(widget)) {
        cut({SIGNAL(tapped())});
        return SIGNAL(tapped());
    }
    if (qobject_cast<QuelmNavigationBar*>(widget)) {
        cut({SIGNAL(destinationSelected(int))});
        return SIGNAL(destinationSelected(int));
    }
    if (qobject_cast<QAbstractItemView*>(widget)) {
        cut({SIGNAL(activated(QModelIndex))});
        return SIGNAL(activated(QModelIndex));
    }
    return {};
}

// Fields take typing, the shortcut recorder records keys, a scrolling box scrolls and the word
// drill page takes its own keys: none of them is pressed like a button.
bool takesKeysItself(QWidget* widget)
{
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget)
        || qobject_cast<QPlainTextEdit*>(widget) || widget->inherits("HotKeyRecorder")
        || widget->inherits("VocabLearningPage")
        || (qobject_cast<QAbstractScrollArea*>(widget)
            && !qobject_cast<QAbstractItemView*>(widget));
}

// Space and Enter both work a control, except where convention gives one of them another job:
// Enter submits a dialog rather than ticking a box, and Space selects a list's item.
QList<Qt::Key> activationKeys(QWidget* widget)
{
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        return {Qt::Key_Space};
    if (qobject_cast<QAbstractItemView*>(widget))
        return {Qt::Key_Return};
    return {Qt::Key_Space, Qt::Key_Return};
}

// Opens `page` over the sample data and waits until it has settled, its window active.
QWidget* openSettled(ScriptedAppContext& app, const QString& page)
{
    app.window.setLocale(QLocale(MarketConfig::locale()));
    PageCatalogue::answerSamples(app);
    QWidget* shown = PageCatalogue::build(page, app);
    if (!shown)
        return nullptr;
    app.push(shown);
    QWidget* window = shown->window();
    if (!QTest::qWaitFor([window] { return window->isVisible(); }))
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    // The sample answers arrive and the page settles into its content.
    QTest::qWait(400);
    return shown;
}

} // namespace

// Every page and dialog walked with the keyboard alone: Tab goes round every control that
// takes focus and Shift+Tab back the same way; each has a name and a role for a screen
// reader, and each works from Space and from Enter.
class TestKeyboardWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installQuelmTheme();
        QLocale::setDefault(QLocale(MarketConfig::locale()));
    }

    void everyControlIsReachedNamedAndWorks_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString& name : PageCatalogue::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyControlIsReachedNamedAndWorks()
    {
        QFETCH(QString, page);
        ScriptedAppContext app;
        const auto close = qScopeGuard([&app] { PageCatalogue::closeAll(app); });
        QWidget* shown = openSettled(app, page);
        QVERIFY(shown);
        QWidget* window = shown->window();

        const QList<QWidget*> expected = tabStops(window);
        QVERIFY2(!expected.isEmpty(), "nothing on the page takes the keyboard");
        const int limit = 4 * static_cast<int>(expected.size()) + 8;
        const QList<QWidget*> forward = walk(window, limit, true);
        const QList<QWidget*> missed = notReached(expected, forward);
        QVERIFY2(missed.isEmpty(),
                 qPrintable(QStringLiteral("Tab never reaches: ") + describe(missed)));

        const QStringList upward = stepsAgainstReadingOrder(forward);
        QVERIFY2(upward.size() <= 1, qPrintable(QStringLiteral("Tab goes back up: ")
                                               + upward.join(QStringLiteral("; "))));

        // Shift+Tab goes the same way back.
        QList<QWidget*> backward = walk(window, limit, false);
        std::reverse(backward.begin(), backward.end());
        QVERIFY2(QSet<QWidget*>(backward.begin(), backward.end())
                     == QSet<QWidget*>(forward.begin(), forward.end()),
                 qPrintable(QStringLiteral("Shift+Tab goes round ") + describe(backward)));

        QList<QWidget*> unnamed;
        QList<QWidget*> roleless;
        for (QWidget* widget : forward) {
            if (accessibleName(widget).isEmpty())
                unnamed.append(widget);
            const QAccessible::Role role = accessibleRole(widget);
            if (role == QAccessible::NoRole
                || (role == QAccessible::Client && !takesKeysItself(widget)))
                roleless.append(widget);
        }
        QVERIFY2(unnamed.isEmpty(),
                 qPrintable(QStringLiteral("no accessible name: ") + describe(unnamed)));
        QVERIFY2(roleless.isEmpty(),
                 qPrintable(QStringLiteral("no accessible role: ") + describe(roleless)));

        for (QWidget* widget : forward) {
            if (takesKeysItself(widget))
                continue;
            // Space opens a drop-down's list.
            if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                combo->setFocus(Qt::TabFocusReason);
                QTest::keyClick(combo, Qt::Key_Space);
                QTRY_VERIFY2(combo->view()->isVisible(), qPrintable(describe(combo)));
                combo->hidePopup();
                continue;
            }
            const QByteArray signal = activationSignal(widget);
            QVERIFY2(!signal.isEmpty(),
                     qPrintable(QStringLiteral("no way to activate ") + describe(widget)));
            if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
                if (!view->model() || view->model()->rowCount() == 0)
                    continue;
                view->setCurrentIndex(view->model()->index(0, 0));
            }
            QSignalSpy activated(widget, signal.constData());
            for (const Qt::Key key : activationKeys(widget)) {
                activated.clear();
                widget->setFocus(Qt::TabFocusReason);
                QTest::keyClick(widget, key);
                QTRY_VERIFY2(activated.count() >= 1,
                             qPrintable(QKeySequence(key).toString()
                                        + QStringLiteral(" does nothing on ") + describe(widget)));
            }
        }
    }

    void escapeLeavesPagesWithABackButton_data() { everyControlIsReachedNamedAndWorks_data(); }
    void escapeLeavesPagesWithABackButton()
    {
        QFETCH(QString, page);
        ScriptedAppContext app;
        const auto close = qScopeGuard([&app] { PageCatalogue::closeAll(app); });
        QPointer<QWidget> shown = openSettled(app, page);
        QVERIFY(shown);
        const QString back = AppLocalizations::of(*shown).back();
        const QList<QWidget*> stops = tabStops(shown->window());
        if (std::none_of(stops.begin(), stops.end(),
                         [&](QWidget* stop) { return accessibleName(stop) == back; }))
            return;
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : shown->window(), Qt::Key_Escape);
        QTRY_VERIFY(!shown || app.window.navigator().currentWidget() != shown);
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboard_walk.moc"
