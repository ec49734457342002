#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

class QuelmRipple;
class QuelmShadowLayer;
class QVBoxLayout;

// A white rounded box with the card shadows. The margin lies outside the box, the padding
// inside it. Once tappable, the whole box (padding included, margin not) is the tap target
// and shows a ripple clipped to its corners.
class QuelmCard : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal defaultRadius = 24;

    explicit QuelmCard(QWidget* child = nullptr, QWidget* parent = nullptr);

    // Replaces the content; the card takes ownership.
    void setChild(QWidget* child);
    QWidget* child() const { return _child; }
    void setPadding(const QMargins& padding);
    void setMargin(const QMargins& margin);
    void setRadius(qreal radius);
    void setBackground(const QColor& color);
    // A tappable card emits tapped() when a press is released over its box, or when it has
    // keyboard focus (it is a Tab stop, marked by the theme's focus ring) and Space or Enter
    // is pressed.
    void setTappable(bool tappable);
    bool isTappable() const { return _tappable; }
    // Emits tapped() if the card is tappable and enabled, as a tap would.
    void activate();

    QRect boxRect() const { return rect() - _margin; }
    QuelmRipple& ripple() const { return *_ripple; }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void updateMargins();

    QVBoxLayout* _layout;
    QWidget* _child = nullptr;
    QuelmShadowLayer* _shadow;
    QuelmRipple* _ripple;
    QMargins _padding;
    QMargins _margin;
    qreal _radius = defaultRadius;
    QColor _background;
    bool _tappable = false;
    bool _hovered = false;
    bool _pressed = false;
};
