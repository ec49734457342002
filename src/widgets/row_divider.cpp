/*
 * Builds a divider row: a holder whose only margin is the left indent, wrapping a 1 px frame
 * filled with the divider colour through its window palette.
 */
#include "widgets/row_divider.h"

#include "theme/quelm_palette.h"

#include <QFrame>
#include <QHBoxLayout>

QWidget* rowDivider(int indent)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(indent, 0, 0, 0);
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(QuelmPalette::neutralDivider));
    line->setPalette(palette);
    layout->addWidget(line);
    return holder;
}
