#pragma once

#include "theme/quelm_button.h"

// The main action of a screen, in the primary style.
class QuelmPrimaryButton : public QuelmButton {
    Q_OBJECT

public:
    explicit QuelmPrimaryButton(const QString& text, QWidget* parent = nullptr)
        : QuelmButton(text, QuelmButtonStyle::primary(), parent)
    {
    }
};
