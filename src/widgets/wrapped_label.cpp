#include "widgets/wrapped_label.h"

#include <QEvent>

namespace {

// A page asks for a handful of widths; more means the window is being resized.
constexpr qsizetype keptWidths = 8;

} // namespace

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const
{
    if (text() != _measuredText || wordWrap() != _measuredWrap || _heights.size() >= keptWidths) {
        _heights.clear();
        _measuredText = text();
        _measuredWrap = wordWrap();
    }
    const auto known = _heights.constFind(width);
    if (known != _heights.cend())
        return *known;
    const int height = QLabel::heightForWidth(width);
    _heights.insert(width, height);
    return height;
}

void WrappedLabel::changeEvent(QEvent* event)
{
    // A new font, style or margin measures differently.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::ContentsRectChange)
        _heights.clear();
    QLabel::changeEvent(event);
}
