#pragma once

#include <QString>

#include <optional>

// Plain text on the system clipboard.
class ClipboardText {
public:
    virtual ~ClipboardText() = default;

    // The clipboard's plain text as it is (not trimmed); nothing when the clipboard is empty,
    // holds an empty text, or holds something other than text (an image, files).
    virtual std::optional<QString> readText() = 0;

    virtual void writeText(const QString& text) = 0;
};
