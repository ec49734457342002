#pragma once

#include <QtGlobal>

class QAbstractButton;

// Makes a themed button a keyboard stop: reached with Tab (a click does not take focus from
// the field being typed in), marked by the theme's focus ring with corners of `ringRadius`
// (a pill when negative), and pressed with Enter or Return as well as Space.
void quelmMakeKeyboardButton(QAbstractButton* button, qreal ringRadius);

// Presses `button`, a page's back or close button, when Escape is pressed anywhere in its
// window while the button shows.
void quelmPressOnEscape(QAbstractButton* button);
