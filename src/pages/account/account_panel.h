#pragma once

#include "theme/quelm_card.h"

#include <QFont>

class QLabel;
class QVBoxLayout;

// The white rounded panel the account, billing and About screens group their content in: a
// card with a vertical column inside.
class AccountPanel : public QuelmCard {
    Q_OBJECT

public:
    AccountPanel(qreal radius, const QMargins& padding, QWidget* parent = nullptr);

    QVBoxLayout* column() const { return _column; }
    // A 1-pixel outline along the rounded box.
    void setBorder(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* _column;
    QColor _border;
    qreal _cornerRadius;
};

// A plain-text label in `pixelSize` and `weight`, coloured `argb`, word-wrapped.
QLabel* accountLabel(const QString& text, int pixelSize, QFont::Weight weight, QRgb argb);
