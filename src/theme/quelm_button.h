#pragma once

#include "theme/quelm_button_style.h"

#include <QAbstractButton>

class QPainterPath;
class QVariantAnimation;
class QuelmRipple;
class QuelmShadowLayer;

// The app's one button: a fixed height, a rounded shape with hover and ripple overlays and the
// theme's focus ring, reached with Tab and pressed with Space or Enter, and one centred row of
// icon, gap and label, painted in the colours of its style.
class QuelmButton : public QAbstractButton {
    Q_OBJECT

public:
    QuelmButton(const QString& text, const QuelmButtonStyle& style, QWidget* parent = nullptr);

    const QuelmButtonStyle& buttonStyle() const { return _style; }
    // Expanded, the button takes the full width it is given; otherwise it hugs its content.
    void setExpand(bool expand);
    bool isExpand() const { return _expand; }
    void setButtonHeight(int height);
    // While busy the button is disabled and shows a turning progress circle in place of its
    // content.
    void setBusy(bool busy);
    bool isBusy() const { return _busy; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QuelmRipple& ripple() const { return *_ripple; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintFill(QPainter& painter, const QPainterPath& shape) const;
    void paintContent(QPainter& painter) const;
    void paintProgressCircle(QPainter& painter) const;
    void updateShadow();

    const QuelmButtonStyle& _style;
    QuelmRipple* _ripple;
    // Only for styles with shadows.
    QuelmShadowLayer* _shadow = nullptr;
    // Made on the first busy spell, so idle buttons carry no animation.
    QVariantAnimation* _spin = nullptr;
    bool _expand = false;
    bool _busy = false;
};
