#pragma once

#include "pages/history/image_zoom.h"

#include <QImage>
#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class QuelmIconButton;

// A screenshot on black, centred and scaled to fit, with wheel and pinch zoom (0.5 to 6
// times), panning by dragging, a double-click that zooms to 4 times about the pressed point or
// back out, and Esc or the back button to close.
class FullScreenImage : public QWidget {
    Q_OBJECT

public:
    static constexpr int zoomAnimationMs = 200;

    // `transitionKey` names the preview the image came from.
    FullScreenImage(QImage image, QString transitionKey, QWidget* parent = nullptr);

    const ImageZoom& zoom() const { return _zoom; }
    QVariantAnimation& zoomAnimation() { return _animation; }
    const QString& transitionKey() const { return _transitionKey; }
    // Where the image is drawn before zooming: centred, scaled to fit.
    QRectF fittedImageRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void _close();
    void _zoomBy(qreal factor, const QPointF& anchor);
    void _animateTo(const QTransform& target);

    QPixmap _image;
    QString _transitionKey;
    ImageZoom _zoom;
    QVariantAnimation _animation;
    QTransform _animationStart;
    QTransform _animationTarget;
    std::optional<QPointF> _doubleTapPosition;
    QPointF _dragFrom;
    QWidget* _bar;
    QuelmIconButton* _back;
};
