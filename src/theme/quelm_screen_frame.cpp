/*
 * Stacks the app bar above the content in a vertical layout with no margins or spacing. It fills
 * the page background itself, and keeps the header band underneath both.
 */
#include "theme/quelm_screen_frame.h"

#include "theme/quelm_app_bar.h"
#include "theme/quelm_header_background.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_scroll_area.h"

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
    QScrollArea* area = quelmScrollArea(content);
    layout()->addWidget(area);
    // The header is a child outside the layout; lowering it after each addition keeps the new
    // content above it as well as the bar.
    _header->lower();
    return area;
}

void QuelmScreenFrame::setContent(QWidget* content)
{
    layout()->addWidget(content);
    _header->lower();
}

void QuelmScreenFrame::paintEvent(QPaintEvent*)
{
    // Only the background is filled here; the header and the children paint over it.
    QPainter(this).fillRect(rect(), quelmColor(QuelmPalette::pageBackground));
}
