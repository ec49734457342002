/*
 * Switches the shell tab, notifying only when a valid index changes.
 */
#include "providers/main_tab_controller.h"

void MainTabController::setIndex(int index)
{
    if (index < 0 || index > 1 || index == _index)
        return;
    _index = index;
    emit changed();
}
