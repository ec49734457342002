/*
 * Reorders Tab focus for widgets added late to a window. It reads the window's focus chain into a
 * list and can filter it to the Tab stops inside a root. It can also chain given widgets, with
 * setTabOrder, just ahead of a container's first other Tab stop.
 */
#include "theme/quelm_tab_order.h"

#include <QWidget>

#include <algorithm>

namespace {

QList<QWidget*> focusChain(QWidget* window)
{
    QList<QWidget*> chain;
    // The focus chain is a ring: the walk starts after the window and stops on coming back to it,
    // or on a null link.
    for (QWidget* widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain())
        chain.append(widget);
    return chain;
}

bool isTabStopWithin(const QWidget* root, QWidget* widget)
{
    // Tests the TabFocus bit, so StrongFocus and WheelFocus widgets count too.
    return (widget->focusPolicy() & Qt::TabFocus) && (widget == root || root->isAncestorOf(widget));
}

} // namespace

QList<QWidget*> quelmTabStopsWithin(QWidget* root)
{
    QList<QWidget*> stops;
    for (QWidget* widget : focusChain(root->window())) {
        if (isTabStopWithin(root, widget))
            stops.append(widget);
    }
    return stops;
}

void quelmPlaceBeforeTabStopsOf(const QList<QWidget*>& stops, QWidget* container)
{
    const QList<QWidget*> chain = focusChain(container->window());
    const auto first = std::find_if(chain.cbegin(), chain.cend(), [&](QWidget* widget) {
        return isTabStopWithin(container, widget) && !stops.contains(widget);
    });
    // Empty stops, or a container with no other stop, leave the order as it is.
    if (stops.isEmpty() || first == chain.cend())
        return;
    // Qt only chains after a widget that takes focus in some way.
    QWidget* before = (*first)->previousInFocusChain();
    // Walks back past the moved widgets and widgets without focus: in a chain A, S1, B, with S1
    // moved and B first, `before` goes from S1 to A. Coming round to `first` again ends without
    // changes.
    while (stops.contains(before) || before->focusPolicy() == Qt::NoFocus) {
        before = before->previousInFocusChain();
        if (before == *first)
            return;
    }
    for (QWidget* stop : stops) {
        // Each stop is chained after the previous one, so they keep their list order and end just
        // ahead of `first`.
        QWidget::setTabOrder(before, stop);
        before = stop;
    }
}
