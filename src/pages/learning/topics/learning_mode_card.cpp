/*
 * Builds one mode card for a learning skill: a tinted icon badge, the localized title followed by
 * a hidden done mark, a wrapping cost line, and a trailing chevron. The skill fixes the colour and
 * icon through lookOf and the title through the localizations. The owner sets the done state and
 * the cost text afterwards, and the getters read them back from the same labels.
 */
#include "pages/learning/topics/learning_mode_card.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_icon_badge.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int cardPadding = QuelmSpacing::md;
constexpr int checkSide = 18;
constexpr int chevronSide = 22;

struct ModeLook {
    QRgb color;
    QuelmIconName icon;
};

// Each enumerator has its own case; the return after the switch only serves a value outside them.
ModeLook lookOf(LearningSkill skill)
{
    switch (skill) {
    case LearningSkill::vocabulary:
        return {QuelmPalette::accomplished, QuelmIconName::layers};
    case LearningSkill::writing:
        return {QuelmPalette::writingAccent, QuelmIconName::editNote};
    case LearningSkill::reading:
        return {QuelmPalette::readingAccent, QuelmIconName::menuBook};
    case LearningSkill::listening:
        return {QuelmPalette::listeningAccent, QuelmIconName::headphones};
    case LearningSkill::speaking:
        return {QuelmPalette::primary, QuelmIconName::recordVoice};
    }
    return {QuelmPalette::primary, QuelmIconName::school};
}

} // namespace

LearningModeCard::LearningModeCard(LearningSkill skill, QWidget* parent)
    : QuelmCard(nullptr, parent)
    , _skill(skill)
    , _check(new QLabel)
    , _cost(quelmLabel(QString(), QuelmTextStyle::caption))
{
    const ModeLook look = lookOf(skill);
    const QString title = AppLocalizations::of(*this).learningModeTitle(skill);
    setPadding(QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    setTappable(true);
    // The accessible name is the same localized title that the card shows.
    setAccessibleName(title);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(QuelmSpacing::sm);
    row->addWidget(new QuelmIconBadge(quelmIcon(look.icon, quelmColor(look.color)),
                                      quelmColor(look.color), 24, 12));

    auto* column = new QVBoxLayout;
    column->setSpacing(QuelmSpacing::xxs);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(QuelmSpacing::xs);
    titleRow->addWidget(quelmLabel(title, QuelmTextStyle::titleMedium));
    _check->setPixmap(
        quelmIcon(QuelmIconName::checkCircleFilled, quelmColor(QuelmPalette::accomplished))
            .pixmap(QSize(checkSide, checkSide)));
    _check->setObjectName(QStringLiteral("doneMark"));
    // Stays hidden until setDone(true) shows it.
    _check->hide();
    titleRow->addWidget(_check);
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    _cost->setObjectName(QStringLiteral("costLine"));
    // Cost lines can be long sentences, so they wrap inside the column instead of widening the
    // card.
    _cost->setWordWrap(true);
    column->addWidget(_cost);
    // Stretch factor 1 gives the text column all the spare width, which pushes the chevron to the
    // right edge.
    row->addLayout(column, 1);

    auto* chevron = new QLabel;
    chevron->setPixmap(quelmIcon(QuelmIconName::chevronRight, quelmColor(QuelmPalette::muted))
                           .pixmap(QSize(chevronSide, chevronSide)));
    row->addWidget(chevron);
    setChild(content);
}

void LearningModeCard::setDone(bool done)
{
    _check->setVisible(done);
}

bool LearningModeCard::isDone() const
{
    // isHidden reflects only what setDone asked for, so the card reports its done state even while
    // the card itself is not on screen; isVisible would return false there.
    return !_check->isHidden();
}

void LearningModeCard::setCostText(const QString& text)
{
    _cost->setText(text);
}

QString LearningModeCard::costText() const
{
    // Returns exactly what setCostText last set, or an empty string before the first call.
    return _cost->text();
}
