#include "theme/quelm_screen_frame.h"

#include "theme/quelm_app_bar.h"
#include "theme/quelm_header_background.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_widget_styles.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

QuelmScreenFrame::QuelmScreenFrame(QuelmAppBar* appBar, int headerHeight, QWidget* parent)
    : QWidget(parent)
    , _header(new QuelmHeaderBackground(headerHeight, true, this))
    , _appBar(appBar)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_appBar);
}

QScrollArea* QuelmScreenFrame::setScrollContent(QWidget* content)
{
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    // setWidget() turns the content's background on; the header must show through it.
    content->setAutoFillBackground(false);
    quelmStyleScrollBars(*area);
    layout()->addWidget(area);
    _header->lower();
    return area;
}

void QuelmScreenFrame::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), quelmColor(QuelmPalette::pageBackground));
}
