/*
 * Draws a fixed 36 × 36 button from the bundled SVG, clipped to a rounded square. The rasterized
 * artwork is kept in a pixmap at the screen's pixel ratio and reused between paints. A translucent
 * tint goes over it while the button is pressed or hovered. The tooltip also serves as the
 * accessible name.
 */
#include "pages/translate/app_icon_button.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal cornerRadius = 10;

} // namespace

AppIconButton::AppIconButton(QWidget* parent)
    : QAbstractButton(parent)
    , _artwork(QStringLiteral(":/assets/images/icon.svg"))
{
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    // Hover events make the widget repaint on enter and leave, so the hover tint follows the
    // mouse.
    setAttribute(Qt::WA_Hover);
    quelmMakeKeyboardButton(this, cornerRadius);
    setToolTip(AppLocalizations::of(*this).aboutQuelm());
    setAccessibleName(toolTip());
}

void AppIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.setClipPath(shape);
    const qreal dpr = devicePixelRatioF();
    const QSize deviceSize = (QSizeF(size()) * dpr).toSize();
    // Renders again only when the pixel size or ratio changes. For example, moving from a 1.0 to a
    // 2.0 screen turns 36 × 36 into 72 × 72 device pixels.
    if (_icon.size() != deviceSize || _icon.devicePixelRatio() != dpr) {
        QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter artwork(&image);
        artwork.setRenderHint(QPainter::Antialiasing);
        _artwork.render(&artwork);
        // Ends the painter on the image before converting it, so the rendering is complete when
        // the pixmap is made.
        artwork.end();
        _icon = QPixmap::fromImage(image);
        _icon.setDevicePixelRatio(dpr);
    }
    painter.drawPixmap(rect(), _icon);
    // The pressed tint takes precedence over the hover tint.
    if (isDown())
        painter.fillPath(shape, quelmColor(QuelmPalette::primaryDark, 0.16));
    else if (underMouse())
        painter.fillPath(shape, quelmColor(QuelmPalette::onDark, 0.14));
}
