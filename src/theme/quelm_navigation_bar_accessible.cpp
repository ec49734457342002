/*
 * Exposes the bar to assistive technology as a page-tab list whose children are lightweight
 * DestinationAccessible objects, one per destination. A tab has no QObject of its own. Each answer
 * is read live from the bar through the parent interface, so labels, selection and focus follow
 * the widget. child() creates each tab interface on first request, registers it with QAccessible
 * and caches its id by index, so later calls return the same pointer. The destructor unregisters
 * every tab. Pressing a tab emits destinationSelected, just as a click does.
 */
#include "theme/quelm_navigation_bar_accessible.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_navigation_bar.h"

namespace {

// One destination of the bar.
class DestinationAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    DestinationAccessible(QuelmNavigationBarAccessible* bar, int index)
        : _bar(bar)
        , _index(index)
    {
    }

    // A tab becomes invalid once its index is past the bar's count, as well as when the bar's
    // interface does.
    bool isValid() const override { return _bar->isValid() && _index < _bar->bar()->count(); }
    // The tab exists only as an index into the bar, so no object stands behind it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return _bar->window(); }
    QAccessibleInterface* parent() const override { return _bar; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return _bar->bar()->label(_index);
        case QAccessible::Help:
            return _bar->bar()->toolTip(_index);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        const QuelmNavigationBar& bar = *_bar->bar();
        const QRect area = bar.slot(_index);
        // Slots are widget-relative; the returned rectangle is in screen coordinates.
        return {bar.mapToGlobal(area.topLeft()), area.size()};
    }

    QAccessible::State state() const override
    {
        const QuelmNavigationBar& bar = *_bar->bar();
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.selected = bar.currentIndex() == _index;
        // A tab counts as focused only while the bar holds focus and its keyboard position is on
        // that tab.
        state.focused = bar.hasFocus() && bar.focusedIndex() == _index;
        state.invisible = !bar.isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Like a click, this only reports the choice; the owner decides whether the selection
        // moves.
        if (action == pressAction())
            emit _bar->bar()->destinationSelected(_index);
    }
    QStringList keyBindingsForAction(const QString&) const override
    {
        return {_bar->bar()->shortcut(_index).toString(QKeySequence::NativeText)};
    }

private:
    QuelmNavigationBarAccessible* _bar;
    int _index;
};

} // namespace

QuelmNavigationBarAccessible::QuelmNavigationBarAccessible(QuelmNavigationBar* bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList)
{
}

QuelmNavigationBarAccessible::~QuelmNavigationBarAccessible()
{
    // Each id was registered by child(). Deleting them here leaves no tab interface holding a
    // pointer to this freed parent.
    for (const QAccessible::Id id : std::as_const(_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QuelmNavigationBar* QuelmNavigationBarAccessible::bar() const
{
    return static_cast<QuelmNavigationBar*>(widget());
}

QString QuelmNavigationBarAccessible::text(QAccessible::Text kind) const
{
    const QString given = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || !given.isEmpty())
        return given;
    // The localised name is used only when no accessible name was set on the widget.
    return AppLocalizations::of(*bar()).mainNavigation();
}

int QuelmNavigationBarAccessible::childCount() const
{
    return bar()->count();
}

QAccessibleInterface* QuelmNavigationBarAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    auto found = _tabs.constFind(index);
    if (found == _tabs.cend()) {
        // The const_cast lets this const method create a tab, which stores a non-const pointer to
        // its parent.
        auto* self = const_cast<QuelmNavigationBarAccessible*>(this);
        found = _tabs.insert(
            index, QAccessible::registerAccessibleInterface(new DestinationAccessible(self, index)));
    }
    return QAccessible::accessibleInterface(*found);
}

// Comparing pointers works because child() returns the cached interface for each index. The walk
// may create tabs not yet requested.
int QuelmNavigationBarAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface* QuelmNavigationBarAccessible::childAt(int x, int y) const
{
    // Coordinates arrive in screen space, while slots are widget-relative.
    const QPoint at = bar()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
        if (bar()->slot(i).contains(at))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface* QuelmNavigationBarAccessible::focusChild() const
{
    return bar()->hasFocus() ? child(bar()->focusedIndex()) : nullptr;
}
