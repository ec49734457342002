#pragma once

#include <QAccessibleWidget>

class QuelmCard;

// What a screen reader is told about a card. A tappable card is a button that can be pressed;
// unless the screen names it, its name is what its labels say, in their order. Other cards
// are plain groups.
class QuelmCardAccessible : public QAccessibleWidget {
public:
    explicit QuelmCardAccessible(QuelmCard* card);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    QuelmCard* card() const;
};
