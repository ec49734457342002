#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QuelmNavigationBar;

// The navigation bar as a screen reader sees it: a tab list named in the interface language,
// with one tab per destination that can be pressed, the selected one marked.
class QuelmNavigationBarAccessible : public QAccessibleWidget {
public:
    explicit QuelmNavigationBarAccessible(QuelmNavigationBar* bar);
    ~QuelmNavigationBarAccessible() override;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QuelmNavigationBar* bar() const;

private:
    // Registered with the framework on first use, by destination; freed with the bar's.
    mutable QHash<int, QAccessible::Id> _tabs;
};
