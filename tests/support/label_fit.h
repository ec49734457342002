#pragma once

#include <QStringList>

class QWidget;

// The labels shown in `window` whose text does not get the room it needs, each described with
// its text and what is wrong: a wrapped label shorter than its lines at its width, a one-line
// label narrower or lower than its text, a label reaching out of a parent that clips it, or
// two labels drawn over each other. Labels that cut their text on purpose paint it themselves
// and are not labels here.
QStringList labelsThatDoNotFit(QWidget* window);
