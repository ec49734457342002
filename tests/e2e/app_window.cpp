/*
 * Drives a window of the app from outside by its X window id. Clicks and wheel turns go through
 * xdotool. filledAreas() scans a screenshot row by row, takes each row's longest run of fill
 * pixels, and merges consecutive wide rows into rectangles.
 */
#include "app_window.h"

#include "app_process.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {

// A button's label interrupts its fill by less than this: the width of one glyph.
constexpr int labelGap = 24;

// The longest run of fill pixels in row `y`, as [left, right); gaps as narrow as a label's
// strokes do not end it.
std::pair<int, int> longestRun(const QImage& image, int y, const std::function<bool(QRgb)>& isFill)
{
    // Scans one column past the edge so that a run reaching the edge is closed there. Example:
    // fill at 0–99, none at 100–109 and fill at 110–199 give one run [0, 200), since that 10-pixel
    // gap never exceeds 24. An empty row gives {0, 0}.
    std::pair<int, int> longest{0, 0};
    int start = -1;
    int lastFill = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool fill = x < image.width() && isFill(image.pixel(x, y));
        if (fill && start < 0)
            start = x;
        if (fill)
            lastFill = x;
        // A run closes 25 pixels past its last fill pixel or at the right edge; between runs of
        // equal length the earlier one is kept.
        if (start >= 0 && (x == image.width() || x - lastFill > labelGap)) {
            if (lastFill + 1 - start > longest.second - longest.first)
                longest = {start, lastFill + 1};
            start = -1;
        }
    }
    return longest;
}

} // namespace

std::optional<AppWindow> AppWindow::waitFor(const QString& title, std::chrono::milliseconds timeout)
{
    if (!AppProcess::waitForVisibleWindow(title, timeout))
        return std::nullopt;
    // When several windows share the title, the first one listed is taken.
    return AppWindow(AppProcess::visibleWindows(title).constFirst());
}

QImage AppWindow::grab() const
{
    return QGuiApplication::primaryScreen()->grabWindow(_id.toULongLong()).toImage();
}

bool AppWindow::click(QPoint position) const
{
    return AppProcess::runTool(QStringLiteral("xdotool"),
                               {QStringLiteral("mousemove"), QStringLiteral("--window"), _id,
                                QString::number(position.x()), QString::number(position.y()),
                                QStringLiteral("click"), QStringLiteral("1")});
}

bool AppWindow::scrollDown(QPoint position, int steps) const
{
    // Button 5 is the wheel turned down; --repeat with a 30 ms --delay gives separate notches.
    return AppProcess::runTool(QStringLiteral("xdotool"),
                               {QStringLiteral("mousemove"), QStringLiteral("--window"), _id,
                                QString::number(position.x()), QString::number(position.y()),
                                QStringLiteral("click"), QStringLiteral("--repeat"),
                                QString::number(steps), QStringLiteral("--delay"),
                                QStringLiteral("30"), QStringLiteral("5")});
}

QList<QRect> AppWindow::filledAreas(const std::function<bool(QRgb)>& isFill, int minWidth) const
{
    const QImage image = grab();
    QList<QRect> areas;
    bool inArea = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto [left, right] = longestRun(image, y, isFill);
        const bool wide = right - left >= minWidth;
        // A wide row joins the area begun in the row above as a union of rects, so the area is as
        // wide as its widest row. A narrow row ends the area. Example with minWidth 100: rows
        // 10–19 wide, row 20 40 px wide and rows 21–30 wide give two areas.
        if (wide && inArea)
            areas.last() |= QRect(left, y, right - left, 1);
        else if (wide)
            areas.append(QRect(left, y, right - left, 1));
        inArea = wide;
    }
    return areas;
}
