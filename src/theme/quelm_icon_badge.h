#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

// An icon in its colour on a rounded square of the same colour at 12 %.
class QuelmIconBadge : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal radius = 12;

    QuelmIconBadge(const QIcon& icon, const QColor& color, int iconSize = 24, int padding = 12,
                   QWidget* parent = nullptr);

    void setIcon(const QIcon& icon);
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon _icon;
    QColor _color;
    int _iconSize;
    int _padding;
};
