#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QVariantAnimation>
#include <QWidget>

// The bottom navigation of the main shell: white, every label shown, a cream pill behind the
// selected destination's icon. It only reports choices (destinationSelected); the owner
// decides the selection and sets it back with setCurrentIndex(). From the keyboard it is one
// Tab stop whose arrow keys move a focus ring between destinations and Space or Enter chooses;
// Ctrl+1, Ctrl+2, … choose a destination from anywhere in the window while the bar shows, and
// each destination's tooltip names its keys.
class QuelmNavigationBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int defaultHeight = 64;

    explicit QuelmNavigationBar(QWidget* parent = nullptr);

    // `selectedIcon` is shown while the destination is selected (the plain icon when null).
    void addDestination(const QIcon& icon, const QString& label, const QIcon& selectedIcon = {});
    void setCurrentIndex(int index);
    int currentIndex() const { return _current; }
    int count() const { return static_cast<int>(_destinations.size()); }
    QString label(int index) const { return _destinations.value(index).label; }
    QString toolTip(int index) const;
    // The keys that choose a destination: Ctrl+1 for the first.
    QKeySequence shortcut(int index) const;
    // The destination the keyboard is on while the bar has focus.
    int focusedIndex() const { return _focused; }
    QRect slot(int index) const;
    // The selected pill grows from its centre; tests set its time directly.
    QVariantAnimation& indicatorAnimation() { return _indicator; }

signals:
    void destinationSelected(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Destination {
        QIcon icon;
        QIcon selectedIcon;
        QString label;
    };

    int destinationAt(const QPoint& position) const;
    void moveFocus(int index);

    QList<Destination> _destinations;
    QVariantAnimation _indicator;
    int _current = 0;
    int _hovered = -1;
    int _focused = 0;
    bool _ringShown = false;
};
