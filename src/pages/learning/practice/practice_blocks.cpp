/*
 * Small builders shared by the practice pages: a padded card around a widget, a word-wrapping
 * label, and a margin-free vertical column installed on its owner.
 */
#include "pages/learning/practice/practice_blocks.h"

#include "theme/quelm_card.h"
#include "theme/quelm_text_styles.h"

#include <QLabel>
#include <QVBoxLayout>

QuelmCard* practiceCard(QWidget* content, int padding)
{
    auto* card = new QuelmCard(content);
    card->setPadding(QMargins(padding, padding, padding, padding));
    return card;
}

QLabel* wrappingLabel(const QString& text, const QuelmTextStyle& style)
{
    QLabel* label = quelmLabel(text, style);
    label->setWordWrap(true);
    // A minimum width of 1 lets the layout shrink the label below the width of its longest word.
    label->setMinimumWidth(1);
    return label;
}

QVBoxLayout* practiceColumn(QWidget* owner, int spacing)
{
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}
