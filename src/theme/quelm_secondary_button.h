#pragma once

#include "theme/quelm_button_base.h"

// An outlined button for the lesser action beside a primary one.
class QuelmSecondaryButton : public QuelmButtonBase {
    Q_OBJECT

public:
    static constexpr int defaultHeight = 48;

    explicit QuelmSecondaryButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintFill(QPainter& painter, const QPainterPath& shape) const override;
    QColor contentColor() const override;
    QColor overlayColor() const override;
};
