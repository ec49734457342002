#pragma once

#include "widgets/prompt_dialog.h"

// Asks before a charge: "继续" confirms, the cancel button declines, a click outside answers
// nothing.
class ConfirmChargeDialog : public PromptDialog {
    Q_OBJECT

public:
    ConfirmChargeDialog(const QString& title, const QString& message, QWidget* parent = nullptr);
};
