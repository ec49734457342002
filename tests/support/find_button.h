#pragma once

#include <QAbstractButton>
#include <QWidget>

// The button inside `parent` whose text is `text`, or nullptr.
inline QAbstractButton* buttonLabelled(const QWidget& parent, const QString& text)
{
    const auto buttons = parent.findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
