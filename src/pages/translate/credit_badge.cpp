/*
 * Paints a pill-shaped button from two strings: a bolt icon, the balance in bold, a one-pixel
 * divider and the plan name. sizeHint and paintEvent step through the same paddings and text
 * widths, so the drawn contents fit the hinted width. setCredits therefore resizes the badge to
 * its hint before repainting. The shadow layer and ripple are attached once, in the constructor.
 */
#include "pages/translate/credit_badge.h"

#include "theme/quelm_key_activation.h"
#include "theme/quelm_ripple.h"
#include "theme/quelm_shadow_layer.h"
#include "theme/quelm_theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int leftPadding = 14;
constexpr int rightPadding = 18;
constexpr int iconSide = 18;
constexpr int gap = 8;
constexpr int dividerGap = 10;

QFont balanceFont()
{
    return quelmFont(15, QFont::Bold);
}

QFont planFont()
{
    return quelmFont(13, QFont::DemiBold);
}

} // namespace

CreditBadge::CreditBadge(QWidget* parent)
    : QAbstractButton(parent)
    , _ripple(new QuelmRipple(this))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    quelmMakeKeyboardButton(this, -1);
    // The shadow's radius is half the 44-pixel height, matching the pill's round ends.
    new QuelmShadowLayer(this, QuelmShadows::card(), badgeHeight / 2.0);
}

void CreditBadge::setCredits(const QString& balanceText, const QString& planName)
{
    _balance = balanceText;
    _plan = planName;
    setAccessibleName(balanceText + u' ' + planName);
    setToolTip(planName);
    updateGeometry();
    // Resizing at once applies the new width even when no layout manages the badge; updateGeometry
    // alone only informs a layout.
    resize(sizeHint());
    update();
}

QSize CreditBadge::sizeHint() const
{
    const int balanceWidth = QFontMetrics(balanceFont()).horizontalAdvance(_balance);
    const int planWidth = QFontMetrics(planFont()).horizontalAdvance(_plan);
    // For a balance 30 pixels wide and a plan 40 pixels wide: 14 + 18 + 8 + 30 + 20 + 1 + 40 + 18
    // = 149 pixels wide, always 44 high.
    return {leftPadding + iconSide + gap + balanceWidth + 2 * dividerGap + 1 + planWidth
                + rightPadding,
            badgeHeight};
}

void CreditBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    const qreal radius = height() / 2.0;
    pill.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(pill, quelmColor(QuelmPalette::surface));
    // The hover tint is laid over the surface fill, and the ripple is drawn inside the same pill
    // outline.
    if (underMouse())
        painter.fillPath(pill, quelmColor(QuelmPalette::primaryDark, 0.04));
    _ripple->paint(painter, pill, quelmColor(QuelmPalette::primaryDark, 0.08));

    int x = leftPadding;
    quelmIcon(QuelmIconName::bolt, quelmColor(QuelmPalette::warning))
        .paint(&painter, QRect(x, (height() - iconSide) / 2, iconSide, iconSide));
    x += iconSide + gap;

    painter.setFont(balanceFont());
    painter.setPen(quelmColor(QuelmPalette::heading));
    const int balanceWidth = QFontMetrics(balanceFont()).horizontalAdvance(_balance);
    painter.drawText(QRect(x, 0, balanceWidth, height()), Qt::AlignVCenter, _balance);
    x += balanceWidth + dividerGap;

    // A 16-pixel divider, centred: its top is at (44 − 16) / 2 = 14.
    painter.fillRect(QRect(x, (height() - 16) / 2, 1, 16), quelmColor(QuelmPalette::divider));
    x += 1 + dividerGap;

    painter.setFont(planFont());
    painter.setPen(quelmColor(QuelmPalette::body));
    // The plan text gets whatever width is left before the right padding.
    painter.drawText(QRect(x, 0, width() - x - rightPadding + 1, height()), Qt::AlignVCenter,
                     _plan);
}
