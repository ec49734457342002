/*
 * Stacks the translate page and an empty learn slot in a QStackedWidget above a two-destination
 * navigation bar. MainTabController keeps them in step: selecting on the bar sets the controller's
 * index, and each change of the controller shows the matching page and marks the bar. The learn
 * page is built into its slot on the first selection of that tab.
 */
#include "shell/main_shell.h"

#include "l10n/app_localizations.h"
#include "providers/main_tab_controller.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_navigation_bar.h"
#include "theme/quelm_palette.h"

#include <QStackedWidget>
#include <QVBoxLayout>

MainShell::MainShell(MainTabController& tabs, QWidget* translatePage,
                     std::function<QWidget*()> buildLearnPage, QWidget* parent)
    : QWidget(parent)
    , _tabs(tabs)
    , _stack(new QStackedWidget(this))
    , _navigation(new QuelmNavigationBar(this))
    , _buildLearnPage(std::move(buildLearnPage))
    , _learnSlot(new QWidget)
{
    _stack->addWidget(translatePage);
    // The stack order must match the destination order below (index 0 translate, 1 learn), because
    // one index drives both.
    _stack->addWidget(_learnSlot);

    const auto& texts = AppLocalizations::of(*this);
    const QColor idle = quelmColor(QuelmPalette::muted);
    const QColor selected = quelmColor(QuelmPalette::primary);
    _navigation->setFixedHeight(QuelmNavigationBar::defaultHeight);
    _navigation->addDestination(quelmIcon(QuelmIconName::translate, idle), texts.translate(),
                                quelmIcon(QuelmIconName::translate, selected));
    _navigation->addDestination(quelmIcon(QuelmIconName::school, idle), texts.learn(),
                                quelmIcon(QuelmIconName::schoolFilled, selected));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_stack, 1);
    layout->addWidget(_navigation);

    connect(_navigation, &QuelmNavigationBar::destinationSelected, &_tabs,
            &MainTabController::setIndex);
    connect(&_tabs, &MainTabController::changed, this, &MainShell::showSelectedTab);
    // Called once directly so that the stack and the bar start at the controller's current index.
    showSelectedTab();
}

QWidget* MainShell::currentTab() const
{
    return _stack->currentWidget();
}

void MainShell::showSelectedTab()
{
    // Builds the page at most once; later selections of the learn index find _learnPage set and
    // only switch.
    if (_tabs.index() == _stack->indexOf(_learnSlot) && !_learnPage) {
        _learnPage = _buildLearnPage();
        // The slot gets its layout only here, so the built page fills it with no margins.
        auto* slot = new QVBoxLayout(_learnSlot);
        slot->setContentsMargins(0, 0, 0, 0);
        slot->addWidget(_learnPage);
    }
    _stack->setCurrentIndex(_tabs.index());
    _navigation->setCurrentIndex(_tabs.index());
}
