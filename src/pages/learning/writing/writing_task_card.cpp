/*
 * Shows a writing task in a card whose prompt label, guidance column and vocabulary tag flow are
 * built once in the constructor and refilled by showTask. Each call replaces the guidance lines
 * and tags wholesale and hides any heading whose list is empty; a missing prompt shows a loading
 * text. The read-back accessors return what the widgets currently show.
 */
#include "pages/learning/writing/writing_task_card.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_icon_badge.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_tag.h"
#include "theme/quelm_text_styles.h"
#include "widgets/flow_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int badgeIconSize = 22;
constexpr int badgePadding = 10;

// Empties the layout from the front, deleting each item and the widget it holds, so the next fill
// starts from nothing.
void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

WritingTaskCard::WritingTaskCard(QWidget* parent)
    : QuelmCard(nullptr, parent)
    , _prompt(quelmLabel(QString(), QuelmTextStyle::bodyMedium))
    , _guidanceTitle(quelmLabel(AppLocalizations::of(*this).writingGuidance(), QuelmTextStyle::fieldLabel))
    , _guidance(new QVBoxLayout)
    , _vocabularyTitle(quelmLabel(AppLocalizations::of(*this).writingKeyVocabulary(), QuelmTextStyle::fieldLabel))
    , _vocabulary(new QWidget)
    , _tags(new FlowLayout(_vocabulary))
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuelmSpacing::sm);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(QuelmSpacing::sm);
    heading->addWidget(new QuelmIconBadge(quelmIcon(QuelmIconName::editNote),
                                          quelmColor(QuelmPalette::writingAccent), badgeIconSize,
                                          badgePadding));
    heading->addWidget(quelmLabel(texts.writingTaskTitle(), QuelmTextStyle::titleMedium), 1);
    column->addLayout(heading);
    _prompt->setObjectName(QStringLiteral("writingPrompt"));
    _prompt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(_prompt);
    column->addWidget(_guidanceTitle);
    _guidance->setSpacing(QuelmSpacing::xxs);
    column->addLayout(_guidance);
    column->addWidget(_vocabularyTitle);
    // _tags lays out _vocabulary, so hiding _vocabulary hides every tag at once.
    _tags->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_vocabulary);
    setChild(content);
    setPadding(QMargins(QuelmSpacing::lg, QuelmSpacing::lg, QuelmSpacing::lg, QuelmSpacing::lg));
    // Starts in the no-task state: the loading text, with the guidance and vocabulary headings
    // hidden.
    showTask(std::nullopt, {}, {});
}

void WritingTaskCard::showTask(const std::optional<QString>& prompt, const QStringList& guidingQuestions,
                               const QStringList& keyVocabulary)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // A missing prompt shows the loading text; a prompt that is present but empty shows as empty.
    _prompt->setText(prompt.value_or(texts.writingTaskLoading()));
    clearLayout(_guidance);
    for (const QString& question : guidingQuestions) {
        QLabel* line = quelmLabel(texts.writingGuidanceLine(question), QuelmTextStyle::bodyMedium);
        line->setObjectName(QStringLiteral("guidanceLine"));
        _guidance->addWidget(line);
    }
    _guidanceTitle->setVisible(!guidingQuestions.isEmpty());
    clearLayout(_tags);
    for (const QString& word : keyVocabulary)
        _tags->addWidget(new QuelmTag(word, quelmColor(QuelmPalette::writingAccent)));
    // Both the vocabulary heading and the tag area are hidden when the list is empty.
    _vocabularyTitle->setVisible(!keyVocabulary.isEmpty());
    _vocabulary->setVisible(!keyVocabulary.isEmpty());
}

QString WritingTaskCard::promptText() const
{
    return _prompt->text();
}

QStringList WritingTaskCard::guidanceLines() const
{
    QStringList lines;
    // The cast relies on every item in _guidance being a label, which holds because showTask adds
    // only labels there.
    for (int i = 0; i < _guidance->count(); ++i)
        lines.append(static_cast<QLabel*>(_guidance->itemAt(i)->widget())->text());
    return lines;
}

QStringList WritingTaskCard::vocabularyTags() const
{
    QStringList words;
    // Likewise, every item in _tags is a tag widget added by showTask.
    for (int i = 0; i < _tags->count(); ++i)
        words.append(static_cast<QuelmTag*>(_tags->itemAt(i)->widget())->text());
    return words;
}
