#include "theme/quelm_scroll_area.h"

#include "theme/quelm_widget_styles.h"

#include <QScrollArea>

QScrollArea* quelmScrollArea(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from control to control and the area scrolls each into view; the area itself
    // would be a stop that shows nothing.
    area->setFocusPolicy(Qt::NoFocus);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    // setWidget() turns the content's background on; what is behind must show through it.
    content->setAutoFillBackground(false);
    quelmStyleScrollBars(*area);
    return area;
}
