/*
 * Paints a rounded surface frame with a shadow. Once setImage has run, it paints either the image,
 * fitted and centred inside a padded area, or a broken-image icon. The scaled pixmap is cached in
 * _scaled and rebuilt only when the target pixel size changes. A left-button release inside the
 * widget emits tapped only when the image is not null.
 */
#include "pages/history/history_image_preview.h"

#include "theme/quelm_list_icons.h"
#include "theme/quelm_theme.h"
#include "theme/quelm_shadow_layer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int padding = 10;
constexpr qreal radius = 20;
constexpr int brokenIconSide = 40;

} // namespace

HistoryImagePreview::HistoryImagePreview(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(frameHeight);
    new QuelmShadowLayer(this, QuelmShadows::subtle(), radius);
}

void HistoryImagePreview::setImage(QImage image)
{
    _image = std::move(image);
    // Clearing the cache forces the next paint to rescale from the new image, even when the target
    // size is unchanged.
    _scaled = {};
    _loaded = true;
    // The pointing hand appears only when a tap would emit tapped, matching the test in
    // mouseReleaseEvent.
    setCursor(_image.isNull() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void HistoryImagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(quelmColor(QuelmPalette::surface));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    // Before setImage is called, only the empty frame is drawn, with no icon.
    if (!_loaded)
        return;
    const QRect area = rect().adjusted(padding, padding, -padding, -padding);
    if (_image.isNull()) {
        const QRect icon(area.center() - QPoint(brokenIconSide / 2, brokenIconSide / 2),
                         QSize(brokenIconSide, brokenIconSide));
        quelmListIcon(QuelmListIcon::brokenImage, quelmColor(QuelmPalette::muted)).paint(&painter, icon);
        return;
    }
    const QSize size = _image.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
    // Scaled once per size: a full screenshot scaled on every paint would make scrolling stutter.
    const qreal dpr = devicePixelRatioF();
    // A 300x180 target at ratio 2 is scaled to 600x360 device pixels, and setDevicePixelRatio
    // makes it draw at 300x180 logical pixels.
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    if (_scaled.size() != pixels) {
        _scaled = QPixmap::fromImage(
            _image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        _scaled.setDevicePixelRatio(dpr);
    }
    QPainterPath clip;
    // The inner radius is the frame radius minus the padding (20 - 10 = 10), so the image corners
    // follow the frame's curve.
    clip.addRoundedRect(QRectF(target), radius - padding, radius - padding);
    painter.setClipPath(clip);
    painter.drawPixmap(target.topLeft(), _scaled);
}

void HistoryImagePreview::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must land inside the widget, so pressing and then dragging off cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && !_image.isNull())
        emit tapped();
}
