/*
 * Shows the title twice: in an app bar across the top, and as a centred label that takes all the
 * remaining height.
 */
#include "shell/placeholder_page.h"

#include "theme/quelm_app_bar.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(quelmAppBar(title, {}, this));
    auto* label = new QLabel(title, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);
}
