#pragma once

#include "platform/clipboard_text.h"

// The application's QClipboard (the X11 CLIPBOARD selection, the Windows clipboard).
class SystemClipboardText final : public ClipboardText {
public:
    std::optional<QString> readText() override;
    void writeText(const QString& text) override;
};
