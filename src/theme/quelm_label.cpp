/*
 * Measures and paints a plain-text label with a fixed line pitch instead of the font's own
 * spacing. _layOut is the single layout routine. sizeHint, minimumSizeHint and heightForWidth
 * reach it through _heightFor, which caches heights by width, while paintEvent lays the text out
 * again at the contents width. The cache belongs to one text and one wrap setting. It is dropped
 * when either changes, when it already holds eight widths, or on a font, style or contents-margin
 * change. A style whose line height works out to zero or less falls back to QLabel for measuring
 * and painting.
 */
#include "theme/quelm_label.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Wide enough for any single line a label shows: lines break only where the text breaks them.
constexpr qreal unboundedWidth = 1 << 20;

// A page asks for a handful of widths; more means the window is being resized.
constexpr qsizetype keptWidths = 8;

} // namespace

// The line height is in pixels: a 16 px size with a line height of 1.5 gives 24.
QuelmLabel::QuelmLabel(const QString& text, const QuelmTextStyle& style, QWidget* parent)
    : QLabel(text, parent)
    , _lineHeight(style.lineHeight * style.pixelSize)
{
    setTextFormat(Qt::PlainText);
    setFont(quelmFont(style));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, quelmTextColor(style));
    setPalette(palette);
}

QSizeF QuelmLabel::_layOut(QTextLayout& layout, qreal lineWidth) const
{
    QString shown = text();
    // QTextLayout breaks lines at the Unicode line separator, so each newline becomes a forced
    // break inside the one layout.
    shown.replace(u'\n', QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::ManualWrap);
    layout.setTextOption(option);

    qreal top = 0;
    qreal widest = 0;
    layout.beginLayout();
    // Each line gets a full line box and is centred in it. With a 24 px pitch, a 19 px tall line
    // sits 2.5 px down, and three lines measure 72 px.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, top + (_lineHeight - line.height()) / 2));
        top += _lineHeight;
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {widest, top};
}

int QuelmLabel::_heightFor(int width) const
{
    // Clearing at eight widths keeps the hash small while a resize asks for a new width at every
    // step.
    if (_measuredText != text() || _measuredWrap != wordWrap() || _heights.size() >= keptWidths) {
        _measuredText = text();
        _measuredWrap = wordWrap();
        _heights.clear();
    }
    if (const auto known = _heights.constFind(width); known != _heights.cend())
        return *known;
    // A style without a line height still caches QLabel's own answer.
    const int height = _lineHeight <= 0 ? QLabel::heightForWidth(width) : _laidOutHeight(width);
    _heights.insert(width, height);
    return height;
}

int QuelmLabel::_laidOutHeight(int width) const
{
    const QMargins margins = contentsMargins();
    QTextLayout layout;
    // Clamped at zero so that margins wider than the label never give a negative line width.
    const QSizeF size = _layOut(layout, std::max(0, width - margins.left() - margins.right()));
    return int(std::ceil(size.height())) + margins.top() + margins.bottom();
}

QSize QuelmLabel::sizeHint() const
{
    if (_lineHeight <= 0)
        return QLabel::sizeHint();
    // A wrapping label proposes QLabel's preferred width and the height its own line pitch gives
    // at that width.
    if (wordWrap()) {
        const int width = QLabel::sizeHint().width();
        return {width, _heightFor(width)};
    }
    QTextLayout layout;
    // Without wrapping, only the text's own line breaks count, so the widest line's natural width
    // is the label's width.
    const QSizeF size = _layOut(layout, unboundedWidth);
    const QMargins margins = contentsMargins();
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())))
           + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize QuelmLabel::minimumSizeHint() const
{
    if (_lineHeight <= 0)
        return QLabel::minimumSizeHint();
    // As QLabel's: as narrow as its longest word allows, as low as its text without wrapping,
    // so a scroll area does not stretch it to the height of its narrowest layout.
    return {QLabel::minimumSizeHint().width(), _heightFor(int(unboundedWidth))};
}

int QuelmLabel::heightForWidth(int width) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    return _heightFor(width);
}

void QuelmLabel::changeEvent(QEvent* event)
{
    // A new font, style or margin measures differently.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::ContentsRectChange)
        _heights.clear();
    QLabel::changeEvent(event);
}

void QuelmLabel::paintEvent(QPaintEvent* event)
{
    if (_lineHeight <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    QTextLayout layout;
    // Laid out afresh at the current width, because the cache holds heights only.
    const QSizeF size = _layOut(layout, area.width());
    qreal top = area.top();
    // The block of lines is placed by the vertical alignment; top alignment leaves it at the top
    // of the contents.
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - size.height()) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - size.height();
    QPainter painter(this);
    // The pen follows the foreground role, so the style colour set in the constructor is drawn.
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}
