#pragma once

#include "widgets/prompt_dialog.h"

// Explains that the balance does not cover an action. Accepted means "Get credits" was chosen:
// the caller then opens the profile page, where the user can top up.
class InsufficientCreditsDialog : public PromptDialog {
    Q_OBJECT

public:
    InsufficientCreditsDialog(int balance, int required, const QString& creditName,
                              QWidget* parent = nullptr);

    QString message() const { return _message; }

private:
    QString _message;
};
