/*
 * Builds the card for one topic in the list: an emoji tile beside a column with the name row, an
 * optional description, a status row, and progress rows when there is something to show. The name
 * row carries a tag and a more button only for a user's own topic. That button's delete request is
 * forwarded as the card's deleteRequested, and setDeleting passes the busy state down to it.
 * topicStatusText is shared with other pages; it reduces a topic's progress to a completed
 * message, the names of the skills still to do, or an empty string.
 */
#include "pages/learning/topics/topic_card.h"

#include "l10n/app_localizations.h"
#include "pages/learning/topics/elided_label.h"
#include "pages/learning/topics/topic_emoji_tile.h"
#include "pages/learning/topics/topic_more_button.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_tag.h"
#include "theme/quelm_text_styles.h"
#include "theme/quelm_widget_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

constexpr int cardPadding = QuelmSpacing::md;
constexpr int tileGap = QuelmSpacing::sm;
constexpr int rowGap = QuelmSpacing::xs;
constexpr int progressBarHeight = 6;

// A topic with no progress record counts as not completed.
bool isCompleted(const LearningTopic& topic)
{
    return topic.userProgress && topic.userProgress->isCompleted;
}

qint64 overallProgress(const LearningTopic& topic)
{
    // A missing progress record reads as 0 percent.
    return topic.userProgress ? topic.userProgress->overallProgress : 0;
}

} // namespace

QString topicStatusText(const QWidget& context, const LearningTopic& topic)
{
    const AppLocalizations& texts = AppLocalizations::of(context);
    // Completion is checked first, so a completed topic never lists missing skills.
    if (isCompleted(topic))
        return texts.topicCompleted();
    const QList<LearningSkill> missing = missingSkillsOf(topic.userProgress);
    // An empty result tells buildStatusRow to show no status line and to add a stretch instead.
    if (missing.isEmpty())
        return {};
    QStringList names;
    for (const LearningSkill skill : missing)
        names.append(texts.skillName(skill));
    return texts.stillToDo(names);
}

TopicCard::TopicCard(const LearningTopic& topic, QWidget* parent)
    : QuelmCard(nullptr, parent)
    , _topic(topic)
{
    setPadding(QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    setTappable(true);
    setAccessibleName(topic.name);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(tileGap);
    // AlignTop keeps the tile beside the name when the column grows taller than the tile.
    row->addWidget(new TopicEmojiTile(topic.icon), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(rowGap);
    column->addWidget(buildTitleRow());
    // An empty description adds no widget, so no blank line takes up space.
    if (!topic.description.isEmpty()) {
        auto* description = new ElidedLabel(topic.description, 2);
        description->setFont(quelmFont(QuelmTextStyle::bodySmall));
        description->setColor(quelmTextColor(QuelmTextStyle::bodySmall));
        column->addWidget(description);
    }
    column->addWidget(buildStatusRow());
    // buildProgressRows returns null when there is nothing to show, and then no row is added.
    if (QWidget* progress = buildProgressRows())
        column->addWidget(progress);
    row->addLayout(column, 1);
    setChild(content);
}

QWidget* TopicCard::buildTitleRow()
{
    auto* title = new QWidget;
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(QuelmSpacing::xs);
    auto* name = new ElidedLabel(_topic.name, 1);
    name->setFont(quelmFont(QuelmTextStyle::titleMedium));
    name->setColor(quelmTextColor(QuelmTextStyle::titleMedium));
    name->setObjectName(QStringLiteral("topicName"));
    row->addWidget(name, 1);
    // Only a user's own topic gets the tag and the more button; for a preset _more stays null,
    // which setDeleting and moreButton() rely on.
    if (!_topic.isPreset) {
        row->addWidget(new QuelmTag(AppLocalizations::of(*this).mine(),
                                    quelmColor(QuelmPalette::accomplished)));
        _more = new TopicMoreButton;
        connect(_more, &TopicMoreButton::deleteRequested, this, &TopicCard::deleteRequested);
        row->addWidget(_more);
    }
    return title;
}

QWidget* TopicCard::buildStatusRow()
{
    auto* status = new QWidget;
    auto* row = new QHBoxLayout(status);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(QuelmSpacing::xs);
    // The difficulty tag is shown on every card, even when the status text is empty.
    row->addWidget(new QuelmTag(_topic.difficulty, quelmDifficultyColor(_topic.difficulty)));
    const QString text = topicStatusText(*this, _topic);
    if (!text.isEmpty()) {
        auto* line = quelmLabel(text, QuelmTextStyle::bodySmall);
        line->setObjectName(QStringLiteral("topicStatus"));
        line->setWordWrap(true);
        // A completed topic's line is drawn bold in the accomplished colour, setting it apart from
        // the plain "still to do" text.
        if (isCompleted(_topic)) {
            QuelmTextStyle done = QuelmTextStyle::bodySmall;
            done.weight = QFont::Bold;
            line->setFont(quelmFont(done));
            QPalette palette = line->palette();
            palette.setColor(QPalette::WindowText, quelmColor(QuelmPalette::accomplished));
            line->setPalette(palette);
        }
        row->addWidget(line, 1);
    } else {
        // The stretch keeps the difficulty tag on the left when there is no status text.
        row->addStretch(1);
    }
    return status;
}

QWidget* TopicCard::buildProgressRows()
{
    const qint64 progress = overallProgress(_topic);
    // The rows are hidden only when both the word count and the progress are at most 0; for
    // example, a word count of 0 with 40 percent progress still shows "0 words" and 40%.
    if (_topic.wordCount <= 0 && progress <= 0)
        return nullptr;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, QuelmSpacing::xxs, 0, 0);
    column->setSpacing(rowGap);
    auto* counts = new QHBoxLayout;
    auto* words = quelmLabel(texts.topicWordCount(_topic.wordCount), QuelmTextStyle::bodySmall);
    words->setObjectName(QStringLiteral("topicWordCount"));
    counts->addWidget(words);
    counts->addStretch(1);
    counts->addWidget(quelmLabel(texts.percent(progress), QuelmTextStyle::bodySmall));
    column->addLayout(counts);
    auto* bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("topicProgressBar"));
    bar->setRange(0, 100);
    // The bar's value is clamped to its 0 to 100 range, for example 130 becomes 100 and -5 becomes
    // 0, while the percent label beside it shows the raw value.
    bar->setValue(int(std::clamp<qint64>(progress, 0, 100)));
    bar->setTextVisible(false);
    bar->setFixedHeight(progressBarHeight);
    quelmStyleProgressBar(*bar);
    column->addWidget(bar);
    return rows;
}

void TopicCard::setDeleting(bool deleting)
{
    // A preset topic has no more button, so the call does nothing for it.
    if (_more)
        _more->setBusy(deleting);
}
