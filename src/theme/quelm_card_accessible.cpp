/*
 * Describes a card to assistive technology: a tappable card is reported as a pressable button, and
 * other cards as plain groupings. When a tappable card has no name set, its name is built from its
 * visible labels. Each override checks isTappable() at the moment it is called, so a card can
 * switch between the two roles without a new interface.
 */
#include "theme/quelm_card_accessible.h"

#include "theme/quelm_card.h"

#include <QLabel>

namespace {

// The texts of the labels shown inside `widget`, as a screen reader reads each of them.
QString labelTexts(const QWidget& widget)
{
    QStringList texts;
    // findChildren searches recursively, so labels nested in sub-widgets count too. Visibility is
    // judged relative to the card, so a card that is itself hidden still yields its labels.
    for (QLabel* label : widget.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&widget))
            continue;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        const QString text = read ? read->text(QAccessible::Name).simplified() : QString();
        if (!text.isEmpty())
            texts.append(text);
    }
    // Labels reading "Lesson 3" and "Greetings" give "Lesson 3, Greetings"; a card with no
    // readable labels gets an empty name.
    return texts.join(u", ");
}

} // namespace

QuelmCardAccessible::QuelmCardAccessible(QuelmCard* card)
    : QAccessibleWidget(card, QAccessible::Grouping)
{
}

QuelmCard* QuelmCardAccessible::card() const
{
    return static_cast<QuelmCard*>(widget());
}

QAccessible::Role QuelmCardAccessible::role() const
{
    return card()->isTappable() ? QAccessible::Button : QAccessible::Grouping;
}

QString QuelmCardAccessible::text(QAccessible::Text kind) const
{
    const QString given = QAccessibleWidget::text(kind);
    // Only the name of a tappable card with no set name falls back to the labels; every other text
    // kind, and every non-tappable card, keeps the base class's answer.
    if (kind != QAccessible::Name || !given.isEmpty() || !card()->isTappable())
        return given;
    return labelTexts(*card());
}

QStringList QuelmCardAccessible::actionNames() const
{
    if (!card()->isTappable())
        return QAccessibleWidget::actionNames();
    return QAccessibleWidget::actionNames() << pressAction();
}

void QuelmCardAccessible::doAction(const QString& action)
{
    // Pressing is routed to the card's activate(); any other action is left to the base class.
    if (action == pressAction())
        card()->activate();
    else
        QAccessibleWidget::doAction(action);
}
