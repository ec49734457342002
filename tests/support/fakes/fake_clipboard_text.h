#pragma once

#include "platform/clipboard_text.h"

// A clipboard a test fills; nothing (an image, files, emptiness) unless it holds text.
class FakeClipboardText final : public ClipboardText {
public:
    std::optional<QString> readText() override
    {
        return text && !text->isEmpty() ? text : std::nullopt;
    }
    void writeText(const QString& written) override { text = written; }

    std::optional<QString> text;
};
