/*
 * Builds one review section card: a column whose first row is an icon badge beside the title,
 * followed by whatever addBody appends, in the order of the calls.
 */
#include "pages/learning/writing/feedback_section_card.h"

#include "theme/quelm_icon_badge.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int badgeIconSize = 18;
constexpr int badgePadding = 8;

} // namespace

FeedbackSectionCard::FeedbackSectionCard(QuelmIconName icon, const QColor& color,
                                         const QString& title, QWidget* parent)
    : QuelmCard(nullptr, parent)
{
    auto* content = new QWidget;
    _column = new QVBoxLayout(content);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(QuelmSpacing::xs);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(QuelmSpacing::sm);
    heading->addWidget(new QuelmIconBadge(quelmIcon(icon), color, badgeIconSize, badgePadding));
    // Stretch factor 1 gives the title the row's spare width while the badge keeps its own size.
    heading->addWidget(quelmLabel(title, QuelmTextStyle::titleMedium), 1);
    _column->addLayout(heading);
    setChild(content);
    setPadding(QMargins(QuelmSpacing::lg, QuelmSpacing::lg, QuelmSpacing::lg, QuelmSpacing::lg));
}

void FeedbackSectionCard::addBody(QWidget* body)
{
    // Each body goes under the heading and any earlier bodies, so lines appear in the order they
    // are added.
    _column->addWidget(body);
}
