#include "theme/quelm_announce.h"

#include <QAccessible>
#include <QWidget>

void quelmAnnounce(QWidget* widget, QuelmAnnouncement kind)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    if (kind == QuelmAnnouncement::urgent) {
        QAccessibleEvent alert(widget, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
