#pragma once

#include <QPixmap>
#include <QRgb>
#include <QSize>

// Blur sigma of a shadow's blur radius, as the usual box-shadow conversion defines it.
qreal quelmShadowSigma(qreal blurRadius);
// How many pixels a shadow's blur reaches beyond its box (three sigmas, rounded up).
int quelmShadowBlurReach(qreal blurRadius);

// The pre-blurred shadow of a rounded box of `boxSize` and corner `radius`, in `color`: a
// pixmap larger than the box by quelmShadowBlurReach() on each side. Kept in the pixmap cache
// under its size, radius, blur, colour and device pixel ratio.
QPixmap cachedQuelmShadow(QSize boxSize, qreal radius, qreal blurRadius, QRgb color, qreal dpr);
