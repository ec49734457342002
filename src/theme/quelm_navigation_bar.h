#pragma once

#include <QIcon>
#include <QList>
#include <QVariantAnimation>
#include <QWidget>

// The bottom navigation of the main shell: white, every label shown, a cream pill behind the
// selected destination's icon. It only reports choices (destinationSelected); the owner
// decides the selection and sets it back with setCurrentIndex().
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
    // The selected pill grows from its centre; tests set its time directly.
    QVariantAnimation& indicatorAnimation() { return _indicator; }

signals:
    void destinationSelected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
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
    QRect slot(int index) const;

    QList<Destination> _destinations;
    QVariantAnimation _indicator;
    int _current = 0;
    int _hovered = -1;
};
