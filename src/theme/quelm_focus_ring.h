#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>

class QPainter;
class QWidget;

// Where a block's focus ring runs: a box in the block's coordinates and its corner radius.
struct QuelmFocusOutline {
    QRectF box;
    qreal radius = 0;
};

// The theme's mark of keyboard focus, the same on every block: a brand-coloured ring with a
// pale inner edge, so it shows on white cards and brown buttons alike. While the block has
// focus that did not come from a click, the ring is painted on a transparent overlay above
// the block's content, so blocks do not paint it themselves; the overlay is made on the first
// focus, so blocks that are never focused cost one small watcher.
class QuelmFocusRing : public QObject {
    Q_OBJECT

public:
    using Outline = std::function<QuelmFocusOutline()>;

    // Gives `block` the ring along `outline`, asked again at each paint.
    static void attach(QWidget* block, Outline outline);
    // A ring along `block`'s rectangle with corners of `radius`; a negative radius makes a pill
    // (half the height).
    static void attach(QWidget* block, qreal radius);
    // Paints the ring along `outline`, for blocks that mark a focused part of themselves.
    static void paint(QPainter& painter, const QuelmFocusOutline& outline);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QuelmFocusRing(QWidget* block, Outline outline);
    void showOverlay();

    QWidget* _block;
    Outline _outline;
    QPointer<QWidget> _overlay;
    bool _byKeyboard = false;
};
