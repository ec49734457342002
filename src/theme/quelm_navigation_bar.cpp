#include "theme/quelm_navigation_bar.h"

#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize pillSize{64, 32};
constexpr int iconSide = 24;
constexpr int labelGap = 4;
constexpr int labelHeight = 16;

} // namespace

QuelmNavigationBar::QuelmNavigationBar(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(defaultHeight);
    setMouseTracking(true);
    _indicator.setStartValue(0.0);
    _indicator.setEndValue(1.0);
    _indicator.setDuration(200);
    _indicator.setEasingCurve(QEasingCurve::OutCubic);
    connect(&_indicator, &QVariantAnimation::valueChanged, this, [this] { update(); });
    _indicator.setCurrentTime(_indicator.duration());
}

void QuelmNavigationBar::addDestination(const QIcon& icon, const QString& label,
                                        const QIcon& selectedIcon)
{
    _destinations.append({icon, selectedIcon.isNull() ? icon : selectedIcon, label});
    update();
}

void QuelmNavigationBar::setCurrentIndex(int index)
{
    if (index == _current || index < 0 || index >= count())
        return;
    _current = index;
    _indicator.stop();
    _indicator.start();
    update();
}

QRect QuelmNavigationBar::slot(int index) const
{
    const int slotWidth = count() > 0 ? width() / count() : width();
    return {index * slotWidth, 0, slotWidth, height()};
}

int QuelmNavigationBar::destinationAt(const QPoint& position) const
{
    for (int i = 0; i < count(); ++i) {
        if (slot(i).contains(position))
            return i;
    }
    return -1;
}

void QuelmNavigationBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), quelmColor(QuelmPalette::surface));

    const int contentTop = (height() - pillSize.height() - labelGap - labelHeight) / 2;
    for (int i = 0; i < count(); ++i) {
        const Destination& destination = _destinations[i];
        const QRect area = slot(i);
        const bool selected = i == _current;
        QRectF pill(QPointF(area.center().x() - pillSize.width() / 2.0, contentTop),
                    QSizeF(pillSize));
        painter.setPen(Qt::NoPen);
        if (i == _hovered && !selected) {
            painter.setBrush(quelmColor(QuelmPalette::heading, 0.05));
            painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        }
        if (selected) {
            const qreal grown = _indicator.currentValue().toReal();
            const QRectF shown = pill.adjusted(pill.width() * (1 - grown) / 2, 0,
                                               -pill.width() * (1 - grown) / 2, 0);
            painter.setBrush(quelmColor(QuelmPalette::highlight));
            painter.drawRoundedRect(shown, shown.height() / 2, shown.height() / 2);
        }

        const QuelmTextStyle& label =
            selected ? QuelmTextStyle::navigationLabelSelected : QuelmTextStyle::navigationLabel;
        const QColor color = quelmTextColor(label);
        const QRect iconRect(static_cast<int>(pill.center().x()) - iconSide / 2,
                             contentTop + (pillSize.height() - iconSide) / 2, iconSide, iconSide);
        quelmTintedIcon(selected ? destination.selectedIcon : destination.icon, color)
            .paint(&painter, iconRect);

        painter.setFont(quelmFont(label));
        painter.setPen(color);
        const QRect labelRect(area.left(), contentTop + pillSize.height() + labelGap, area.width(),
                              labelHeight);
        painter.drawText(labelRect, Qt::AlignCenter, destination.label);
    }
}

void QuelmNavigationBar::mouseReleaseEvent(QMouseEvent* event)
{
    const int index = destinationAt(event->pos());
    if (event->button() == Qt::LeftButton && index >= 0)
        emit destinationSelected(index);
}

void QuelmNavigationBar::mouseMoveEvent(QMouseEvent* event)
{
    const int index = destinationAt(event->pos());
    if (index != _hovered) {
        _hovered = index;
        setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void QuelmNavigationBar::leaveEvent(QEvent*)
{
    _hovered = -1;
    update();
}
