#pragma once

#include "theme/quelm_shadows.h"

#include <QColor>
#include <QWidget>

class QuelmShadowLayer;

// A rounded box filled with a diagonal gradient (top left to bottom right), optionally framed,
// with shadows under it. The flashcard and the quiz question sit on it.
class GradientPanel : public QWidget {
    Q_OBJECT

public:
    GradientPanel(const QuelmShadowList& shadows, qreal radius, QWidget* parent = nullptr);
    // A flat rounded box in one colour, without shadows.
    static GradientPanel* tinted(QRgb colour, qreal radius);

    void setFill(const QColor& start, const QColor& end);
    void setBorder(const QColor& color, qreal width);
    QColor fillStart() const { return _start; }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qreal _radius;
    QColor _start;
    QColor _end;
    QColor _border;
    qreal _borderWidth = 0;
};
