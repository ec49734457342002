#pragma once

#include "theme/quelm_card.h"
#include "theme/quelm_icons.h"

#include <QColor>

class QVBoxLayout;

// One section of a review: a card headed by a coloured icon badge and a bold title, with the
// section's lines below.
class FeedbackSectionCard : public QuelmCard {
    Q_OBJECT

public:
    FeedbackSectionCard(QuelmIconName icon, const QColor& color, const QString& title,
                        QWidget* parent = nullptr);

    // Adds a line or a block below the title; the card takes ownership.
    void addBody(QWidget* body);

private:
    QVBoxLayout* _column;
};
