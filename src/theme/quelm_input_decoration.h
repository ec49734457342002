#pragma once

#include <QIcon>
#include <QString>

class QAction;
class QLineEdit;
class QTextEdit;

// Gives a text field the app's look: a filled rounded box (radius 16) with a faint outline
// while enabled and a brown one while focused, padding 18 × 16 and the hint in muted 15 px.
// The prefix icon is drawn muted; the suffix icon keeps its own colours and comes back as an
// action the screen can connect (null without one).
QAction* quelmInputDecoration(QLineEdit* field, const QString& hintText,
                              const QIcon& prefixIcon = {}, const QIcon& suffixIcon = {});
void quelmInputDecoration(QTextEdit* field, const QString& hintText);
