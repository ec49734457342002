#include "pages/account/account_submit_button.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRgb fill = 0xDD000000;
constexpr qreal circleDiameter = 22;
constexpr qreal circleStroke = 2.5;
constexpr int turnMs = 1000;

} // namespace

AccountSubmitButton::AccountSubmitButton(const QString& text, QWidget* parent)
    : QuelmButtonBase(text, {buttonHeight, 20, quelmFont(16, QFont::DemiBold, 0.3)}, parent)
{
    setExpand(true);
    _spin.setStartValue(0.0);
    _spin.setEndValue(360.0);
    _spin.setDuration(turnMs);
    _spin.setLoopCount(-1);
    connect(&_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void AccountSubmitButton::setBusy(bool busy)
{
    _busy = busy;
    setEnabled(!busy);
    // The circle turns only while it is shown, so an idle page costs nothing.
    if (busy)
        _spin.start();
    else
        _spin.stop();
    update();
}

void AccountSubmitButton::paintFill(QPainter& painter, const QPainterPath& shape) const
{
    // Disabled only while busy, it keeps its fill: the white circle must stay readable on it.
    painter.fillPath(shape, QColor::fromRgba(fill));
}

QColor AccountSubmitButton::contentColor() const
{
    // The circle takes the label's place while busy.
    return _busy ? QColor(Qt::transparent) : QColor(Qt::white);
}

QColor AccountSubmitButton::overlayColor() const
{
    return QColor::fromRgba(quelmColorAtOpacity(0xFFFFFFFF, 0.2));
}

void AccountSubmitButton::paintEvent(QPaintEvent* event)
{
    QuelmButtonBase::paintEvent(event);
    if (!_busy)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, circleStroke, Qt::SolidLine, Qt::RoundCap));
    QRectF circle(0, 0, circleDiameter, circleDiameter);
    circle.moveCenter(QRectF(rect()).center());
    // Qt angles are in 1/16 degree, counter-clockwise; the arc turns clockwise.
    const int start = -static_cast<int>(_spin.currentValue().toDouble() * 16);
    painter.drawArc(circle, start, 270 * 16);
}
