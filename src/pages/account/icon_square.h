#pragma once

#include <QBrush>
#include <QIcon>
#include <QWidget>

// A 22-pixel icon centred on a rounded square (radius 12, padding 10) painted by `fill`: the
// mark of an entry, a usage rule or a card heading on the account, billing and About screens.
class IconSquare : public QWidget {
    Q_OBJECT

public:
    static constexpr int iconSize = 22;
    static constexpr int side = iconSize + 2 * 10;

    IconSquare(QIcon icon, QBrush fill, QWidget* parent = nullptr);

    // The icon in `color` on the same colour at `fillOpacity`.
    static IconSquare* tinted(const QIcon& icon, QRgb color, qreal fillOpacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon _icon;
    QBrush _fill;
};
