/*
 * Puts the checkout buttons in one box layout with equal stretch. On each resize it turns the row
 * into a column when the width falls below the buttons' summed size hints plus the gaps between
 * them.
 */
#include "pages/billing/checkout_button_row.h"

#include "theme/quelm_spacing.h"

#include <QBoxLayout>
#include <QResizeEvent>

CheckoutButtonRow::CheckoutButtonRow(const QList<QWidget*>& buttons, QWidget* parent)
    : QWidget(parent)
    , _layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(QuelmSpacing::sm);
    for (QWidget* button : buttons)
        _layout->addWidget(button, 1);
}

bool CheckoutButtonRow::isSideBySide() const
{
    return _layout->direction() == QBoxLayout::LeftToRight;
}

void CheckoutButtonRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The buttons' least widths do not depend on the direction, so this settles at once.
    _layout->setDirection(event->size().width() >= _sideBySideWidth() ? QBoxLayout::LeftToRight
                                                                       : QBoxLayout::TopToBottom);
}

int CheckoutButtonRow::_sideBySideWidth() const
{
    // Gaps fall only between buttons. Three buttons give two spacings of QuelmSpacing::sm, and no
    // buttons gives zero rather than a negative width.
    int width = _layout->spacing() * std::max(0, _layout->count() - 1);
    for (int i = 0; i < _layout->count(); ++i)
        width += _layout->itemAt(i)->widget()->sizeHint().width();
    return width;
}
