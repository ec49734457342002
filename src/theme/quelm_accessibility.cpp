/*
 * Registers one accessibility factory that maps QuelmCard and QuelmNavigationBar objects to their
 * custom accessible interfaces.
 */
#include "theme/quelm_accessibility.h"

#include "theme/quelm_card.h"
#include "theme/quelm_card_accessible.h"
#include "theme/quelm_navigation_bar.h"
#include "theme/quelm_navigation_bar_accessible.h"

#include <QAccessible>

namespace {

QAccessibleInterface* describeQuelmBlock(const QString&, QObject* object)
{
    if (auto* card = qobject_cast<QuelmCard*>(object))
        return new QuelmCardAccessible(card);
    if (auto* bar = qobject_cast<QuelmNavigationBar*>(object))
        return new QuelmNavigationBarAccessible(bar);
    // Returning null leaves every other object to the other factories and to Qt's default
    // descriptions.
    return nullptr;
}

} // namespace

void installQuelmAccessibility()
{
    static bool installed = false;
    // Installs only once per process; later calls return at once.
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory(describeQuelmBlock);
}
