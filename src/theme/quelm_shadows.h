#pragma once

#include <QColor>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QRectF>

class QPainter;

// One soft shadow under a rounded box (spread is always 0).
struct QuelmShadow {
    QRgb color;
    QPointF offset;
    qreal blurRadius;
};
using QuelmShadowList = QList<QuelmShadow>;

// The app's three shadow sets, each built once on first use.
struct QuelmShadows {
    static const QuelmShadowList& card();
    static const QuelmShadowList& subtle();
    static const QuelmShadowList& floating();
};

// Paints `shadows` of the rounded box `box` (corner `radius`) from cached, pre-blurred
// pixmaps; the shadows reach beyond `box` by quelmShadowExtent().
void paintQuelmShadows(QPainter& painter, const QRectF& box, qreal radius,
                       const QuelmShadowList& shadows);
// How far `shadows` reach beyond their box on each side.
QMargins quelmShadowExtent(const QuelmShadowList& shadows);
