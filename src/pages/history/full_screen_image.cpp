/*
 * Implements a full-screen image viewer that draws the pixmap fitted to the widget through
 * ImageZoom's transform. Zoom and pan live entirely in _zoom, and painting only applies them.
 * Wheel, native zoom and pinch all go through _zoomBy, which first stops any running animation.
 * Dragging pans directly. A double-click asks _zoom for a target transform, and _animation
 * interpolates to it. A translucent bar at the top holds the back button; Esc and the button both
 * close through the Navigator.
 */
#include "pages/history/full_screen_image.h"

#include "navigation/navigator.h"
#include "theme/quelm_image_viewer_style.h"
#include "theme/quelm_theme.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int barHeight = QuelmAppBar::barHeight;
// One notch of a wheel (120 units) zooms by this factor.
constexpr qreal zoomPerNotch = 1.2;

// The translucent strip that carries the back button.
class ViewerBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), quelmColor(QuelmImageViewerStyle::backdrop, QuelmImageViewerStyle::barOpacity));
    }
};

} // namespace

FullScreenImage::FullScreenImage(QImage image, QString transitionKey, QWidget* parent)
    : QWidget(parent)
    , _image(QPixmap::fromImage(std::move(image)))
    , _transitionKey(std::move(transitionKey))
    , _bar(new ViewerBar(this))
    , _back(new QuelmIconButton(quelmIcon(QuelmIconName::arrowBack), QString(), _bar))
{
    // Gets the same object name as the preview in the detail page, the transition key.
    setObjectName(_transitionKey);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Touch events are accepted so pinch gestures can be recognised.
    grabGesture(Qt::PinchGesture);
    _back->setColor(quelmColor(QuelmPalette::surface));
    _back->setObjectName(QStringLiteral("viewerBackButton"));
    connect(_back, &QAbstractButton::clicked, this, &FullScreenImage::_close);

    _animation.setDuration(zoomAnimationMs);
    _animation.setEasingCurve(QEasingCurve::InOutCubic);
    _animation.setStartValue(0.0);
    _animation.setEndValue(1.0);
    // Each step interpolates between the transforms saved in _animateTo, at eased progress from 0
    // to 1.
    connect(&_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _zoom.setTransform(
            ImageZoom::interpolate(_animationStart, _animationTarget, value.toReal()));
        update();
    });
}

QRectF FullScreenImage::fittedImageRect() const
{
    if (_image.isNull())
        return {};
    // Dividing by the pixmap's device pixel ratio gives its logical size, which is then scaled to
    // fit. Example: a 2000x1000 image in an 800x600 widget becomes 800x400 at corner (0, 100).
    const QSizeF size = (QSizeF(_image.size()) / _image.devicePixelRatio())
                            .scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QPointF corner((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRectF(corner, size);
}

void FullScreenImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), quelmColor(QuelmImageViewerStyle::backdrop));
    if (_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The transform is applied before drawing, so fittedImageRect stays in untransformed widget
    // coordinates.
    painter.setTransform(_zoom.transform());
    // Drawn from the full image: on a HiDPI screen every device pixel gets its own detail.
    painter.drawPixmap(fittedImageRect(), _image, QRectF(_image.rect()));
}

void FullScreenImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _bar->setGeometry(0, 0, width(), barHeight);
    // The back button sits 8 px from the left, centred vertically in the bar.
    _back->move(8, (barHeight - _back->sizeHint().height()) / 2);
    _back->resize(_back->sizeHint());
}

void FullScreenImage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Taking focus on show lets Esc close the viewer without a click first.
    setFocus(Qt::OtherFocusReason);
}

void FullScreenImage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        _close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FullScreenImage::wheelEvent(QWheelEvent* event)
{
    // One notch is 120 units. Example: 240 gives 2 notches and a factor of 1.2² = 1.44; negative
    // deltas zoom out. A horizontal-only scroll gives 0 and changes nothing, but is still
    // accepted.
    const qreal notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        _zoomBy(std::pow(zoomPerNotch, notches), event->position());
    event->accept();
}

void FullScreenImage::mousePressEvent(QMouseEvent* event)
{
    _dragFrom = event->position();
    _doubleTapPosition = event->position();
    QWidget::mousePressEvent(event);
}

void FullScreenImage::mouseMoveEvent(QMouseEvent* event)
{
    // Panning needs the left button held, and it stops an animation that would otherwise overwrite
    // the pan.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    _animation.stop();
    _zoom.panBy(event->position() - _dragFrom);
    _dragFrom = event->position();
    update();
}

void FullScreenImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of the double tap is where the user points.
    _doubleTapPosition = event->position();
    if (const std::optional<QTransform> target = _zoom.doubleTapTarget(_doubleTapPosition))
        _animateTo(*target);
}

bool FullScreenImage::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The native zoom value is a change, so 1 + value is the factor: 0.1 zooms by 1.1.
            _zoomBy(1.0 + gesture->value(), gesture->position());
            return true;
        }
    }
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                _zoomBy(pinch->scaleFactor(), mapFromGlobal(pinch->centerPoint()));
            return true;
        }
    }
    return QWidget::event(event);
}

void FullScreenImage::_zoomBy(qreal factor, const QPointF& anchor)
{
    _animation.stop();
    _zoom.zoomBy(factor, anchor);
    update();
}

void FullScreenImage::_animateTo(const QTransform& target)
{
    _animation.stop();
    // Starting from the current transform lets an interrupted animation continue from where it
    // stopped.
    _animationStart = _zoom.transform();
    _animationTarget = target;
    _animation.start();
}

void FullScreenImage::_close()
{
    // Does nothing when no Navigator is found for the widget.
    if (Navigator* navigator = Navigator::of(this))
        navigator->close(this);
}
