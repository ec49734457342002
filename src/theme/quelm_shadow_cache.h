#pragma once

#include <QMargins>
#include <QPixmap>
#include <QRgb>
#include <QSize>

// Blur sigma of a shadow's blur radius, as the usual box-shadow conversion defines it.
qreal quelmShadowSigma(qreal blurRadius);
// How many pixels a shadow's blur reaches beyond its box (three sigmas, rounded up).
int quelmShadowBlurReach(qreal blurRadius);

// The shadow of a rounded box of `boxSize` and corner `radius` in `color`, blurred now: a pixmap
// larger than the box by quelmShadowBlurReach() on each side.
QPixmap renderQuelmShadow(QSize boxSize, qreal radius, qreal blurRadius, QRgb color, qreal dpr);

// A pre-blurred shadow, ready to paint over the box grown by quelmShadowBlurReach() on each
// side. With null `slices`, `pixmap` is that exact size. Otherwise it is a nine-slice
// template: corners and edges lie inside `slices` (logical pixels), and its one middle row and
// column stretch to the real box, which is what a blurred straight edge looks like anyway. A
// side without slices (both zero) is already the grown box's size.
struct QuelmShadowPixmap {
    QPixmap pixmap;
    QMargins slices;
};

// The shadow of a rounded box of `boxSize` and corner `radius`, in `color`. Boxes large enough
// share one template per radius, blur, colour and device pixel ratio; a box large enough one
// way only shares it with boxes of its size the other way; smaller ones get a pixmap of their
// own. All stay in the pixmap cache.
QuelmShadowPixmap cachedQuelmShadow(QSize boxSize, qreal radius, qreal blurRadius, QRgb color,
                                    qreal dpr);
