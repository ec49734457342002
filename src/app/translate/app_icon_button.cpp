/*
 * Draws the app icon clipped to a rounded square and tints it by state: a dark overlay while
 * pressed, a faint white wash on hover or keyboard focus.
 */
#include "app/translate/app_icon_button.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal cornerRadius = 10;

} // namespace

AppIconButton::AppIconButton(QWidget* parent)
    : QAbstractButton(parent)
    , _icon(QStringLiteral(":/assets/images/icon.png"))
{
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    // Tab focus only, so a mouse click does not pull focus away from the page's fields.
    setFocusPolicy(Qt::TabFocus);
    // Without WA_Hover entering and leaving would not repaint, and the hover wash would not
    // appear.
    setAttribute(Qt::WA_Hover);
    setToolTip(AppLocalizations::of(*this).aboutQuelm());
    // The tooltip text doubles as the accessible name, so screen readers announce the same words.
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
    painter.drawPixmap(rect(), _icon);
    // Pressed is tested first, so a held click shows the dark tint even while the pointer is over
    // the button.
    if (isDown())
        painter.fillPath(shape, quelmColor(QuelmPalette::deepBrown, 0.16));
    else if (underMouse() || hasFocus())
        painter.fillPath(shape, QColor(255, 255, 255, 36));
}
