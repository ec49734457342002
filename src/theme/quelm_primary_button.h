#pragma once

#include "theme/quelm_button_base.h"

class QuelmShadowLayer;

// The main action of a screen: a brown diagonal gradient with a soft shadow, white label.
// Disabled (no action to run), it is a flat 12 % black shape without shadow.
class QuelmPrimaryButton : public QuelmButtonBase {
    Q_OBJECT

public:
    static constexpr int defaultHeight = 52;

    explicit QuelmPrimaryButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintFill(QPainter& painter, const QPainterPath& shape) const override;
    QColor contentColor() const override;
    QColor overlayColor() const override;
    void changeEvent(QEvent* event) override;

private:
    void updateShadow();

    QuelmShadowLayer* _shadow;
};
