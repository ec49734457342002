/*
 * A filled call-to-action button on QuelmButtonBase. It supplies a diagonal gradient fill, white
 * content, a white overlay and one drop shadow through paintFill, contentColor, overlayColor and
 * its shadow layer. When disabled it switches to a flat translucent fill and a muted label. The
 * shadow layer is created once and kept in step with the enabled state by changeEvent and
 * updateShadow.
 */
#include "theme/quelm_primary_button.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_shadow_layer.h"
#include "theme/quelm_text_styles.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QuelmShadowList& buttonShadow()
{
    // Built once on first use and shared by every button. The shadow colour is taken at 25 %
    // alpha, 64 of 255.
    static const QuelmShadowList shadows{
        {quelmColorAtOpacity(QuelmPalette::deepBrown, 0.25), {0, 6}, 14},
    };
    return shadows;
}

} // namespace

QuelmPrimaryButton::QuelmPrimaryButton(const QString& text, QWidget* parent)
    : QuelmButtonBase(text, {defaultHeight, 20, quelmFont(16, QFont::Bold, 0.3)}, parent)
    , _shadow(new QuelmShadowLayer(this, buttonShadow(), radius))
{
    updateShadow();
}

void QuelmPrimaryButton::paintFill(QPainter& painter, const QPainterPath& shape) const
{
    if (!isEnabled()) {
        // A disabled button drops the gradient for flat translucent black, the same value as
        // QuelmPalette::disabledFill.
        painter.fillPath(shape, QColor::fromRgba(0x1F000000));
        return;
    }
    // The gradient runs corner to corner across the widget's rect, light at the top left.
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, quelmColor(QuelmPalette::lightBrown));
    gradient.setColorAt(1, quelmColor(QuelmPalette::deepBrown));
    painter.fillPath(shape, gradient);
}

QColor QuelmPrimaryButton::contentColor() const
{
    // White on the flat grey would hardly read: the disabled label takes the usual 38 %.
    return isEnabled() ? QColor(Qt::white) : quelmColor(QuelmPalette::heading, 0.38);
}

QColor QuelmPrimaryButton::overlayColor() const
{
    // White at 20 %, which is alpha 51.
    return QColor::fromRgba(quelmColorAtOpacity(0xFFFFFFFF, 0.2));
}

void QuelmPrimaryButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        updateShadow();
    QuelmButtonBase::changeEvent(event);
}

void QuelmPrimaryButton::updateShadow()
{
    // An empty list removes the shadow while the button is disabled. The constructor also calls
    // this, so a new button starts in step with its state.
    _shadow->setShadows(isEnabled() ? buttonShadow() : QuelmShadowList{});
}
