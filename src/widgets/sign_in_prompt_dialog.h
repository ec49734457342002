#pragma once

#include "widgets/prompt_dialog.h"

// Offers to sign in when a translation needs an account. Accepted means "Sign in" was
// chosen: the caller then opens the sign-in page.
class SignInPromptDialog : public PromptDialog {
    Q_OBJECT

public:
    explicit SignInPromptDialog(QWidget* parent = nullptr);
};
