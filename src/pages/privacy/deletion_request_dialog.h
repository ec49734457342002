#pragma once

#include "widgets/prompt_dialog.h"

// Asks before a data deletion request is filed: it only records a request for support.
class DeletionRequestDialog : public PromptDialog {
    Q_OBJECT

public:
    explicit DeletionRequestDialog(QWidget* parent = nullptr);
};
