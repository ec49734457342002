#pragma once

#include "theme/quelm_button.h"

// The lesser action beside a primary one, in the secondary style.
class QuelmSecondaryButton : public QuelmButton {
    Q_OBJECT

public:
    explicit QuelmSecondaryButton(const QString& text, QWidget* parent = nullptr)
        : QuelmButton(text, QuelmButtonStyle::secondary(), parent)
    {
    }
};
