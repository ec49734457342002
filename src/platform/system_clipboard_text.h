#pragma once

#include "platform/clipboard_text.h"

// The application's QClipboard (the X11 CLIPBOARD selection, the Windows clipboard, the Wayland
// selection). A Wayland desktop offers the selection only to a window with the keyboard, so
// while another program is active the clipboard reads as empty.
class SystemClipboardText final : public ClipboardText {
public:
    std::optional<QString> readText() override;
    void writeText(const QString& text) override;
};
