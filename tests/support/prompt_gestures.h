#pragma once

#include "find_button.h"
#include "navigation/navigator.h"
#include "widgets/prompt_dialog.h"

#include <QTest>

// The ways a user ends a prompt.
enum class PromptGesture { pressButton, clickOutside, pressEscape };

// Ends `dialog` by `gesture`; `buttonText` names the button to press.
inline void perform(PromptDialog& dialog, PromptGesture gesture, const QString& buttonText = {})
{
    switch (gesture) {
    case PromptGesture::pressButton: {
        QAbstractButton* button = buttonLabelled(dialog, buttonText);
        QVERIFY2(button, qPrintable(buttonText));
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case PromptGesture::clickOutside:
        QVERIFY(!dialog.panel()->geometry().contains(QPoint(4, 4)));
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(4, 4));
        break;
    case PromptGesture::pressEscape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    }
}

// A shown window with a navigator, as the app has.
struct PromptOwnerWindow {
    Navigator navigator;
    PromptOwnerWindow()
    {
        navigator.setRoot(new QWidget);
        navigator.resize(430, 932);
        navigator.show();
    }
};

Q_DECLARE_METATYPE(PromptGesture)
