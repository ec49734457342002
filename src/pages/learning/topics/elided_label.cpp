/*
 * Draws plain text in at most _maxLines lines, eliding the last one, and reports a height for any
 * width. linesFor stores the result of layOutLines per width, and heightForWidth, sizeHint and
 * paintEvent all go through it, so a layout pass and the following paint share one computation.
 * setText and a font change clear those stored lines and the cached natural width.
 */
#include "pages/learning/topics/elided_label.h"

#include <QPainter>
#include <QTextLayout>

namespace {

// The most widths kept at once: a ninth distinct width clears the cache before it is stored.
constexpr qsizetype keptWidths = 8;

} // namespace

ElidedLabel::ElidedLabel(const QString& text, int maxLines, QWidget* parent)
    : QWidget(parent)
    , _text(text)
    , _maxLines(std::max(1, maxLines))
    , _color(palette().color(QPalette::WindowText))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(text);
}

void ElidedLabel::setText(const QString& text)
{
    _text = text;
    forgetMeasures();
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ElidedLabel::setColor(const QColor& color)
{
    _color = color;
    update();
}

void ElidedLabel::forgetMeasures()
{
    _linesByWidth.clear();
    _naturalWidth = -1;
}

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        forgetMeasures();
    QWidget::changeEvent(event);
}

QStringList ElidedLabel::linesFor(int width) const
{
    if (const auto known = _linesByWidth.constFind(width); known != _linesByWidth.cend())
        return *known;
    // A page asks for a handful of widths; more means the window is being resized.
    if (_linesByWidth.size() >= keptWidths)
        _linesByWidth.clear();
    // insert returns an iterator to the stored value, so the new lines are cached and returned in
    // one step.
    return *_linesByWidth.insert(width, layOutLines(width));
}

QStringList ElidedLabel::layOutLines(int width) const
{
    QStringList lines;
    if (_text.isEmpty() || width <= 0)
        return lines;
    // Newlines become spaces, so the text flows as one paragraph and only the width decides where
    // lines break.
    QTextLayout layout(QString(_text).replace(u'\n', u' '), font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // On the last allowed line, the whole remaining text is elided to the width, not just that
        // line's span. For example, with maxLines 2, line one is kept as laid out and line two
        // gets everything after it, ending in an ellipsis if it does not fit.
        if (lines.size() + 1 == _maxLines) {
            const QString rest = layout.text().mid(line.textStart());
            lines.append(fontMetrics().elidedText(rest, Qt::ElideRight, width));
            break;
        }
        // Earlier lines are trimmed so the spaces at wrap points are not drawn.
        lines.append(layout.text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int ElidedLabel::heightForWidth(int width) const
{
    // Empty text still reserves one line of height, so the label never collapses to zero.
    return int(std::max<qsizetype>(1, linesFor(width).size())) * fontMetrics().lineSpacing();
}

QSize ElidedLabel::sizeHint() const
{
    if (_naturalWidth < 0)
        _naturalWidth = fontMetrics().horizontalAdvance(_text) + 1;
    return {_naturalWidth,
            heightForWidth(width() > 0 ? width() : 200)};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Asks for room for about four average characters and one line, so a layout can squeeze the
    // label far below its text width.
    return {fontMetrics().averageCharWidth() * 4, fontMetrics().lineSpacing()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(_color);
    // Drawing starts at the ascent so the first baseline sits one ascent below the top edge.
    int y = fontMetrics().ascent();
    for (const QString& line : linesFor(width())) {
        painter.drawText(0, y, line);
        y += fontMetrics().lineSpacing();
    }
}
