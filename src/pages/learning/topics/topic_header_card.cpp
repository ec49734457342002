/*
 * Builds the header card of a topic: an emoji tile, a name and description beside a refresh
 * spinner, a coloured progress line, and a wrapping row of skill chips, one per entry of
 * allLearningSkills. The constructor lays everything out once with empty texts, showTopic fills
 * them from a LearningTopic, and the query methods read back what it set. The chip list and
 * allLearningSkills share one order, and showTopic relies on it.
 */
#include "pages/learning/topics/topic_header_card.h"

#include "l10n/app_localizations.h"
#include "pages/learning/topics/topic_emoji_tile.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "widgets/flow_layout.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int cardPadding = QuelmSpacing::lg;
constexpr int chipIconSide = 14;
constexpr int chipHeight = 26;
constexpr int chipPadding = QuelmSpacing::sm;
constexpr int chipGap = QuelmSpacing::xxs;
constexpr double creamTint = 0.45;

} // namespace

// A skill of the checklist: a filled check and teal text once done, an empty circle before.
class SkillChip : public QWidget {
public:
    explicit SkillChip(const QString& name)
        : _name(name)
    {
        setFont(quelmFont(QuelmTextStyle::tagLabel));
        // The width is fixed to the padding on both sides plus the icon, the gap and the name's
        // advance in the tag font, so the chip never grows or shrinks with the layout; the font
        // must be set first so that fontMetrics measures in it.
        setFixedSize(chipPadding * 2 + chipIconSide + chipGap
                         + fontMetrics().horizontalAdvance(name),
                     chipHeight);
        setAccessibleName(name);
    }

    void setDone(bool done)
    {
        _done = done;
        update();
    }
    bool isDone() const { return _done; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // A radius of half the height rounds the ends into a pill.
        shape.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        // Done chips get a faint tint of the accomplished colour; the icon and text share one
        // colour, except that the empty circle of an undone chip is muted.
        painter.fillPath(shape, _done ? quelmColor(QuelmPalette::accomplished, 0.12)
                                      : quelmColor(QuelmPalette::surface));
        const QColor color =
            _done ? quelmColor(QuelmPalette::accomplished) : quelmColor(QuelmPalette::body);
        const QRect iconRect(chipPadding, (height() - chipIconSide) / 2, chipIconSide,
                             chipIconSide);
        quelmIcon(_done ? QuelmIconName::checkCircleFilled : QuelmIconName::circle,
                  _done ? color : quelmColor(QuelmPalette::muted))
            .paint(&painter, iconRect);
        painter.setPen(color);
        painter.drawText(rect().adjusted(chipPadding + chipIconSide + chipGap, 0, 0, 0),
                         Qt::AlignVCenter | Qt::AlignLeft, _name);
    }

private:
    QString _name;
    bool _done = false;
};

TopicHeaderCard::TopicHeaderCard(QWidget* parent)
    : QuelmCard(nullptr, parent)
    , _emoji(new TopicEmojiTile(QString(), 60))
    , _name(quelmLabel(QString(), QuelmTextStyle::titleLarge))
    , _description(quelmLabel(QString(), QuelmTextStyle::bodySmall))
    , _spinner(new ProgressSpinner(18))
    , _progress(new QLabel)
{
    setPadding(QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    // The card background is the highlight colour at 0.45 opacity.
    setBackground(quelmColor(quelmColorAtOpacity(QuelmPalette::highlight, creamTint)));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuelmSpacing::sm);

    auto* top = new QHBoxLayout;
    top->setSpacing(QuelmSpacing::sm);
    top->addWidget(_emoji, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(QuelmSpacing::xxs);
    _name->setObjectName(QStringLiteral("topicName"));
    // A name or description with a word longer than the card is cut at the card's edge instead
    // of widening the screen.
    for (QLabel* label : {_name, _description}) {
        label->setWordWrap(true);
        label->setMinimumWidth(1);
        names->addWidget(label);
    }
    top->addLayout(names, 1);
    top->addWidget(_spinner, 0, Qt::AlignTop);
    column->addLayout(top);

    _progress->setObjectName(QStringLiteral("progressLine"));
    _progress->setFont(quelmFont(QuelmTextStyle::fieldLabel));
    column->addWidget(_progress);

    auto* checklist = new QWidget;
    auto* chips = new FlowLayout(checklist, QuelmSpacing::xs, QuelmSpacing::xs);
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Chips are appended in allLearningSkills order, so _skillChips[i] belongs to
    // allLearningSkills[i].
    for (const LearningSkill skill : allLearningSkills) {
        auto* chip = new SkillChip(texts.skillName(skill));
        chips->addWidget(chip);
        _skillChips.append(chip);
    }
    column->addWidget(checklist);
    setChild(content);
}

void TopicHeaderCard::showTopic(const LearningTopic& topic, bool refreshing)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    _emoji->setEmoji(topic.icon);
    _name->setText(topic.name);
    _description->setText(topic.description);
    _description->setVisible(!topic.description.isEmpty());
    _spinner->setVisible(refreshing);

    // A topic with no userProgress counts as unfinished at 0.
    const bool completed = topic.userProgress && topic.userProgress->isCompleted;
    _progress->setText(completed ? texts.topicFinished()
                                 : texts.topicProgress(
                                     topic.userProgress ? topic.userProgress->overallProgress : 0));
    // The progress colour goes through the label's WindowText palette role: accomplished when
    // finished, warning otherwise.
    QPalette palette = _progress->palette();
    palette.setColor(QPalette::WindowText,
                     quelmColor(completed ? QuelmPalette::accomplished : QuelmPalette::warning));
    _progress->setPalette(palette);

    for (qsizetype i = 0; i < _skillChips.size(); ++i) {
        const LearningSkill skill = allLearningSkills[i];
        // Every chip is cleared when there is no userProgress, so a topic shown earlier leaves no
        // ticks behind.
        _skillChips[i]->setDone(topic.userProgress && topic.userProgress->isSkillDone(skill));
    }
}

QString TopicHeaderCard::progressText() const
{
    return _progress->text();
}

bool TopicHeaderCard::isSkillChecked(LearningSkill skill) const
{
    // Looks the chip up with the skill's numeric value as the list index.
    return _skillChips[qsizetype(skill)]->isDone();
}

bool TopicHeaderCard::isSpinning() const
{
    // isHidden reflects setVisible on the spinner itself, so this answers even while the card is
    // not yet shown.
    return !_spinner->isHidden();
}
