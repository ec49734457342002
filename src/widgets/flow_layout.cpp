/*
 * Wraps items onto lines using a single routine, arrange, both to measure and to place.
 * heightForWidth runs it on a zero-height rect with apply false, and setGeometry runs it with
 * apply true. sizeHint assumes one line, and minimumSize covers the largest single item. The
 * layout owns its items: the destructor deletes those still listed, and takeAt hands ownership to
 * the caller.
 */
#include "widgets/flow_layout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , _horizontalSpacing(horizontalSpacing)
    , _verticalSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    _items.append(item);
    invalidate();
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= _items.size())
        return nullptr;
    QLayoutItem* item = _items.takeAt(index);
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    // Everything on one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        // Spacing goes only before the second and later visible items: widths 40 and 60 with
        // spacing 8 give 108.
        width += item->sizeHint().width() + (width > 0 ? _horizontalSpacing : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width, height).grownBy(margins);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : _items)
        size = size.expandedTo(item->minimumSize());
    return size.grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // At least 1, so a zero or negative width still gives each item a line of its own instead of
    // dividing by nothing useful.
    const int lineWidth = std::max(1, area.width());
    struct Placed {
        QLayoutItem* item;
        QSize size;
    };
    QList<Placed> line;
    int y = area.y();
    int lineX = 0;
    int lineHeight = 0;

    const auto finishLine = [&] {
        if (line.isEmpty())
            return;
        if (apply) {
            int x = area.x();
            for (const Placed& placed : std::as_const(line)) {
                // Centres the item on its line: a 20-high item on a 30-high line starts 5 below y.
                const int top = y + (lineHeight - placed.size.height()) / 2;
                placed.item->setGeometry(QRect(QPoint(x, top), placed.size));
                x += placed.size.width() + _horizontalSpacing;
            }
        }
        y += lineHeight + _verticalSpacing;
        line.clear();
        lineX = 0;
        lineHeight = 0;
    };

    for (QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        // Clamped to the line width, and the height is then asked at that width, so a word-wrapped
        // item grows taller instead of overflowing.
        const int width = std::min(item->sizeHint().width(), lineWidth);
        const int height =
            item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
        if (!line.isEmpty() && lineX + _horizontalSpacing + width > lineWidth)
            finishLine();
        lineX += (line.isEmpty() ? 0 : _horizontalSpacing) + width;
        lineHeight = std::max(lineHeight, height);
        line.append({item, QSize(width, height)});
    }
    finishLine();
    // Drops the spacing added after the last line; with no visible items y never moved and the
    // height used is 0.
    const int used = y == area.y() ? 0 : y - _verticalSpacing - area.y();
    return used + contentsMargins().top() + contentsMargins().bottom();
}
