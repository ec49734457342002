#pragma once

class QAbstractScrollArea;
class QComboBox;
class QMenu;
class QProgressBar;
class QPushButton;

// The app's look for standard Qt widgets, given to each widget that needs it. A style sheet on
// the whole application would put every widget under the style-sheet engine, which restyles a
// whole tree each time it moves to a new parent and made start-up and painting slow.

// Thin scroll bars without arrows.
void quelmStyleScrollBars(QAbstractScrollArea& area);
// A flat text button in the primary colour, tinted on hover and press, reached with Tab, marked
// by the focus ring and pressed with Space or Enter.
void quelmStyleTextButton(QPushButton& button);
// The same flat text button in red, for an action that destroys something.
void quelmStyleDangerTextButton(QPushButton& button);
// A white pop-up menu whose entries destroy something: red text.
void quelmStyleDangerMenu(QMenu& menu);
// A filled drop-down with a rounded outline.
void quelmStyleComboBox(QComboBox& combo);
// A slim, rounded progress bar.
void quelmStyleProgressBar(QProgressBar& bar);
