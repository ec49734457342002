#pragma once

#include "widgets/prompt_dialog.h"

// The first-run guide: what the app is for and which shortcut takes a screenshot. Only its
// button closes it.
class OnboardingDialog : public PromptDialog {
    Q_OBJECT

public:
    explicit OnboardingDialog(const QString& screenshotHotKeyLabel, QWidget* parent = nullptr);
};
