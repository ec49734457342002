#include "theme/quelm_announce.h"

#include <QAccessible>
#include <QLabel>

void quelmAnnounce(QWidget* widget, QuelmAnnouncement kind)
{
    if (!QAccessible::isActive())
        return;
    // A label reports its new text itself; saying it again would have it read twice.
    if (!qobject_cast<QLabel*>(widget)) {
        QAccessibleEvent changed(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    if (kind == QuelmAnnouncement::urgent) {
        QAccessibleEvent alert(widget, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
