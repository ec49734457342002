/*
 * Shows a captured screenshot under a section title. ScreenshotPreview owns a holder widget that
 * contains the title and a ScreenshotFrame, and setImagePath loads the file into the frame only
 * when the path changes. The frame paints a rounded surface and fits the image inside its padding
 * without enlarging it. It keeps one scaled pixmap per target pixel size, so later repaints reuse
 * it.
 */
#include "pages/translate/screenshot_preview.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_shadow_layer.h"
#include "theme/quelm_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int framePadding = 8;
constexpr qreal frameRadius = 20;

} // namespace

// The white rounded frame with the image scaled to fit inside, centred.
class ScreenshotFrame : public QWidget {
public:
    ScreenshotFrame()
    {
        // The fixed height is the 160 image area plus 8 padding on each side: 176 in all.
        setFixedHeight(ScreenshotPreview::imageHeight + 2 * framePadding);
        new QuelmShadowLayer(this, QuelmShadows::subtle(), frameRadius);
    }

    void setImage(QImage image)
    {
        _image = std::move(image);
        // Clearing the cache to a null pixmap makes scaledTo rescale from the new image even when
        // the target size is unchanged.
        _scaled = {};
        update();
    }
    const QImage& image() const { return _image; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(quelmColor(QuelmPalette::surface));
        painter.drawRoundedRect(QRectF(rect()), frameRadius, frameRadius);
        if (_image.isNull())
            return;
        const QRectF area = QRectF(rect()).adjusted(framePadding, framePadding, -framePadding,
                                                    -framePadding);
        // With a 384×160 area, a 1920×1080 capture scales to about 284×160. A 100×50 capture would
        // scale up to 320×160, so the check below keeps it at 100×50.
        QSizeF size = QSizeF(_image.size()).scaled(area.size(), Qt::KeepAspectRatio);
        // Small captures keep their own size rather than being blown up.
        if (size.width() > _image.width())
            size = _image.size();
        const QRectF target(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
        QPainterPath clip;
        // The inner radius is the frame's 20 minus the 8 padding, 12, so the image corners follow
        // the frame's curve.
        clip.addRoundedRect(target, frameRadius - framePadding, frameRadius - framePadding);
        painter.setClipPath(clip);
        painter.drawPixmap(target.topLeft(), scaledTo(target.size(), devicePixelRatioF()));
    }

private:
    // Scaling a full screenshot on every paint would make scrolling stutter: scale it once
    // per size.
    const QPixmap& scaledTo(const QSizeF& size, qreal dpr)
    {
        // The cache is keyed on the device-pixel size, so a change of scale factor, such as moving
        // to a 2x screen, also rescales.
        const QSize pixels = (size * dpr).toSize();
        if (_scaled.size() != pixels) {
            _scaled = QPixmap::fromImage(
                _image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            _scaled.setDevicePixelRatio(dpr);
        }
        return _scaled;
    }

    QImage _image;
    QPixmap _scaled;
};

ScreenshotPreview::ScreenshotPreview(QWidget* parent)
    : QObject(parent)
    , _widget(new QWidget(parent))
    , _frame(new ScreenshotFrame)
{
    auto* column = new QVBoxLayout(_widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new QuelmSectionTitle(AppLocalizations::of(*_widget).screenshotPreview()));
    column->addWidget(_frame);
}

void ScreenshotPreview::setImagePath(const QString& path)
{
    // The same path skips reading the file again. An empty path clears the image, and a file that
    // fails to load gives a null image; either way only the frame is painted.
    if (path == _path)
        return;
    _path = path;
    _frame->setImage(path.isEmpty() ? QImage() : QImage(path));
}

const QImage& ScreenshotPreview::image() const
{
    return _frame->image();
}
