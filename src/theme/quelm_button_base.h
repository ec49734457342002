#pragma once

#include <QAbstractButton>
#include <QFont>

class QPainterPath;
class QuelmRipple;

// What the app's two buttons share: a fixed height, a rounded shape with hover, focus and
// ripple overlays, and one centred row of icon, gap and label. Subclasses paint the fill.
class QuelmButtonBase : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal radius = 16;
    static constexpr int horizontalPadding = 24;
    static constexpr int iconGap = 8;

    // Expanded, the button takes the full width it is given; otherwise it hugs its content.
    void setExpand(bool expand);
    bool isExpand() const { return _expand; }
    void setButtonHeight(int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QuelmRipple& ripple() const { return *_ripple; }

protected:
    struct Look {
        int height;
        int iconSize;
        QFont font;
    };
    QuelmButtonBase(const QString& text, const Look& look, QWidget* parent);

    virtual void paintFill(QPainter& painter, const QPainterPath& shape) const = 0;
    virtual QColor contentColor() const = 0;
    // The colour of hover, focus and ripple overlays at full strength.
    virtual QColor overlayColor() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintContent(QPainter& painter) const;

    QuelmRipple* _ripple;
    int _iconSize;
    bool _expand = false;
    bool _keyboardFocus = false;
};
