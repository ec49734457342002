/*
 * Draws and drives a row of equal-width destinations, each a pill with an icon above a label, and
 * reports choices without changing the selection itself. slot() divides the width into the areas
 * that hit-testing, painting, tooltips and the focus ring share. Three indices hold the state:
 * _current is the selected destination, with its pill grown by _indicator; _hovered follows the
 * mouse and is -1 when over none; _focused follows the keyboard. Clicks, Space or Enter, and the
 * Ctrl+digit shortcuts all emit destinationSelected. setCurrentIndex then moves the selection,
 * restarts the pill animation and tells accessibility.
 */
#include "theme/quelm_navigation_bar.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_focus_ring.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

namespace {

// In the 64 px default height these lay out 6 px of space, a 32 px pill, a 4 px gap and a 16 px
// label.
constexpr QSize pillSize{64, 32};
constexpr int iconSide = 24;
constexpr int labelGap = 4;
constexpr int labelHeight = 16;
constexpr int ringInset = 4;
constexpr qreal ringRadius = 12;

} // namespace

QuelmNavigationBar::QuelmNavigationBar(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(defaultHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    _indicator.setStartValue(0.0);
    _indicator.setEndValue(1.0);
    _indicator.setDuration(200);
    _indicator.setEasingCurve(QEasingCurve::OutCubic);
    connect(&_indicator, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // Starting at the end makes the first selection appear full-grown; only later changes animate.
    _indicator.setCurrentTime(_indicator.duration());
}

void QuelmNavigationBar::addDestination(const QIcon& icon, const QString& label,
                                        const QIcon& selectedIcon)
{
    _destinations.append({icon, selectedIcon.isNull() ? icon : selectedIcon, label});
    // The index is captured by value, so each shortcut always emits the position its destination
    // was added at.
    const int index = count() - 1;
    // Parented to the bar, the shortcut works across the window only while the bar is visible.
    auto* keys = new QShortcut(shortcut(index), this);
    connect(keys, &QShortcut::activated, this, [this, index] { emit destinationSelected(index); });
    update();
}

QKeySequence QuelmNavigationBar::shortcut(int index) const
{
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + index));
}

QString QuelmNavigationBar::toolTip(int index) const
{
    return AppLocalizations::of(*this).withShortcut(
        label(index), shortcut(index).toString(QKeySequence::NativeText));
}

void QuelmNavigationBar::setCurrentIndex(int index)
{
    if (index == _current || index < 0 || index >= count())
        return;
    _current = index;
    // Stopping first rewinds a running animation, so the new pill always grows from zero width.
    _indicator.stop();
    _indicator.start();
    update();
    QAccessibleEvent selected(this, QAccessible::Selection);
    selected.setChild(index);
    QAccessible::updateAccessibility(&selected);
}

void QuelmNavigationBar::moveFocus(int index)
{
    // Out-of-range moves are dropped, so the arrow keys stop at either end instead of wrapping
    // around.
    if (index < 0 || index >= count() || index == _focused)
        return;
    _focused = index;
    update();
    QAccessibleEvent moved(this, QAccessible::Focus);
    moved.setChild(index);
    QAccessible::updateAccessibility(&moved);
}

QRect QuelmNavigationBar::slot(int index) const
{
    // Uses integer division: 361 px over three destinations gives 120 px slots and leaves the last
    // pixel in no slot. An empty bar gets the whole width and avoids dividing by zero.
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
            // At 0.5, a 64 px pill is inset 16 px on each side and shows 32 px wide, centred.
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
    // The ring shows only while the bar has focus that keyboard navigation gave it. The count
    // check covers an empty bar.
    if (hasFocus() && _ringShown && _focused < count()) {
        const QRect area = slot(_focused).adjusted(ringInset, ringInset, -ringInset, -ringInset);
        QuelmFocusRing::paint(painter, {QRectF(area), ringRadius});
    }
}

bool QuelmNavigationBar::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = destinationAt(help->pos());
    // Passing the slot as the tip's rectangle hides the tip once the pointer leaves that
    // destination.
    if (index < 0)
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), toolTip(index), this, slot(index));
    // Returning true keeps QWidget from also showing the bar's own tooltip.
    return true;
}

void QuelmNavigationBar::keyPressEvent(QKeyEvent* event)
{
    // In right-to-left layouts the destinations run from the right, so the arrow keys swap
    // direction.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
        moveFocus(_focused + (rightToLeft ? 1 : -1));
        break;
    case Qt::Key_Right:
        moveFocus(_focused + (rightToLeft ? -1 : 1));
        break;
    case Qt::Key_Home:
        moveFocus(0);
        break;
    case Qt::Key_End:
        moveFocus(count() - 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Choosing only emits; the selection moves when the owner calls setCurrentIndex. A held
        // key does not repeat the choice.
        if (!event->isAutoRepeat() && _focused < count())
            emit destinationSelected(_focused);
        break;
    default:
        // All other keys, Tab among them, go on to QWidget.
        QWidget::keyPressEvent(event);
    }
}

void QuelmNavigationBar::focusInEvent(QFocusEvent* event)
{
    // The keyboard starts on the selected destination; a click marks nothing.
    _focused = _current;
    // Regaining focus through window activation or a closing popup keeps the ring state the bar
    // already had. Any other reason shows the ring unless the focus came from the mouse.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        _ringShown = event->reason() != Qt::MouseFocusReason;
    QWidget::focusInEvent(event);
    update();
}

void QuelmNavigationBar::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void QuelmNavigationBar::mouseReleaseEvent(QMouseEvent* event)
{
    const int index = destinationAt(event->pos());
    // A release over any destination chooses it, wherever the press began.
    if (event->button() == Qt::LeftButton && index >= 0)
        emit destinationSelected(index);
}

void QuelmNavigationBar::mouseMoveEvent(QMouseEvent* event)
{
    // The mouse tracking set in the constructor delivers moves with no button held, which keeps
    // the hover state current. The bar repaints only when that state changes.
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
