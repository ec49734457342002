/*
 * Shows a three-dot button that opens a one-item delete menu, or a centred spinner in its place
 * while busy. The stacked layout holds the button at index 0 and the spinner box at index 1, and
 * setBusy and isBusy depend on that order. The delete action is made up front, so deleteAction()
 * works before any menu exists.
 */
#include "pages/learning/topics/topic_more_button.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_list_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_widget_styles.h"
#include "widgets/progress_spinner.h"

#include <QAction>
#include <QMenu>
#include <QStackedLayout>

namespace {

constexpr int iconSide = 18;
constexpr int spinnerSide = 14;

} // namespace

TopicMoreButton::TopicMoreButton(QWidget* parent)
    : QWidget(parent)
    , _stack(new QStackedLayout(this))
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setFixedSize(side, side);
    _button = new QuelmIconButton(
        quelmIcon(QuelmIconName::moreHoriz, quelmColor(QuelmPalette::muted)), texts.more());
    _button->setFixedSize(side, side);
    _button->setIconSize(QSize(iconSide, iconSide));
    _button->setColor(quelmColor(QuelmPalette::muted));
    _stack->addWidget(_button);

    auto* spinnerBox = new QWidget;
    auto* spinner = new ProgressSpinner(spinnerSide, spinnerBox);
    // Centres the spinner: (28 - 14) / 2 puts it 7 pixels in from each edge.
    spinner->move((side - spinnerSide) / 2, (side - spinnerSide) / 2);
    _stack->addWidget(spinnerBox);

    _deleteAction = new QAction(
        quelmListIcon(QuelmListIcon::deleteItem, quelmColor(QuelmPalette::error)),
        texts.deleteTopic(), this);
    _deleteAction->setData(QStringLiteral("delete"));
    connect(_deleteAction, &QAction::triggered, this, &TopicMoreButton::deleteRequested);
    connect(_button, &QAbstractButton::clicked, this,
            [this] { menu().popup(mapToGlobal(QPoint(0, height()))); });
}

QMenu& TopicMoreButton::menu()
{
    if (!_menu) {
        _menu = new QMenu(this);
        _menu->addAction(_deleteAction);
        quelmStyleDangerMenu(*_menu);
    }
    return *_menu;
}

void TopicMoreButton::setBusy(bool busy)
{
    _stack->setCurrentIndex(busy ? 1 : 0);
}

bool TopicMoreButton::isBusy() const
{
    return _stack->currentIndex() == 1;
}
