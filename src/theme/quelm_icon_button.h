#pragma once

#include <QAbstractButton>
#include <QColor>

class QuelmRipple;

// A round, borderless icon button (40 × 40, icon 24) as app bars and rows use them: the icon
// is drawn in one colour, with a round hover overlay and ripple. Its tooltip is also its name
// for screen readers; Tab reaches it and Space or Enter presses it.
class QuelmIconButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int side = 40;

    QuelmIconButton(const QIcon& icon, const QString& toolTip, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QSize sizeHint() const override { return {side, side}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QuelmRipple* _ripple;
    QColor _color;
};
