#include "theme/quelm_focus_ring.h"

#include "theme/quelm_palette.h"

#include <QFocusEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

constexpr qreal ringWidth = 2;
constexpr qreal haloWidth = 1.5;

// Covers the block, lets every mouse event through and paints the ring. A focus frame is
// what assistive technologies leave out of the block's parts.
class FocusOverlay : public QFocusFrame {
public:
    FocusOverlay(QWidget* block, QuelmFocusRing::Outline outline)
        : QFocusFrame(block)
        , _outline(std::move(outline))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QuelmFocusRing::paint(painter, _outline());
    }

private:
    QuelmFocusRing::Outline _outline;
};

} // namespace

QuelmFocusRing::QuelmFocusRing(QWidget* block, Outline outline)
    : QObject(block)
    , _block(block)
    , _outline(std::move(outline))
{
    block->installEventFilter(this);
}

void QuelmFocusRing::attach(QWidget* block, Outline outline)
{
    if (!block->findChild<QuelmFocusRing*>(QString(), Qt::FindDirectChildrenOnly))
        new QuelmFocusRing(block, std::move(outline));
}

void QuelmFocusRing::attach(QWidget* block, qreal radius)
{
    attach(block, [block, radius] {
        const QRectF box(block->rect());
        return QuelmFocusOutline{box, radius < 0 ? box.height() / 2 : radius};
    });
}

void QuelmFocusRing::paint(QPainter& painter, const QuelmFocusOutline& outline)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Pens are centred on the path: each line is inset by half its width to stay in the box.
    const auto stroke = [&](qreal inset, qreal width, const QColor& color) {
        const QRectF line = outline.box.adjusted(inset, inset, -inset, -inset);
        const qreal radius = std::max<qreal>(0, outline.radius - inset);
        painter.setPen(QPen(color, width));
        painter.drawRoundedRect(line, radius, radius);
    };
    stroke(ringWidth / 2, ringWidth, quelmColor(QuelmPalette::primary));
    stroke(ringWidth + haloWidth / 2, haloWidth, quelmColor(QuelmPalette::surface, 0.9));
    painter.restore();
}

void QuelmFocusRing::showOverlay()
{
    if (!_overlay)
        _overlay = new FocusOverlay(_block, _outline);
    _overlay->setGeometry(_block->rect());
    // Above content added since, such as a card's child.
    _overlay->raise();
    _overlay->show();
}

bool QuelmFocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _block)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        // A click marks nothing; the window coming back marks what was marked before.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            _byKeyboard = reason != Qt::MouseFocusReason;
        if (_byKeyboard)
            showOverlay();
        break;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (_overlay)
            _overlay->hide();
        break;
    case QEvent::Resize:
        if (_overlay)
            _overlay->setGeometry(_block->rect());
        break;
    default:
        break;
    }
    return false;
}
