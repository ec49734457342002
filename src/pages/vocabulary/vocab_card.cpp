/*
 * Builds a saved-vocabulary card: a text column of word, phonetics, translation, example and
 * review-stage tag beside a column of speak and delete buttons. The buttons emit speakRequested
 * with the word and deleteRequested with the entry's id, both captured when the card is built.
 * Optional parts with no text are left out.
 */
#include "pages/vocabulary/vocab_card.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_list_icons.h"
#include "theme/quelm_theme.h"
#include "widgets/flow_layout.h"
#include "widgets/phonetic_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Treats an absent text and an empty one alike.
bool hasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

} // namespace

VocabCard::VocabCard(const CloudVocabItem& entry, const QString& phoneticScheme, QWidget* parent)
    : QuelmCard(nullptr, parent)
    , _speak(new QuelmIconButton(quelmIcon(QuelmIconName::volume), QString()))
    , _delete(new QuelmIconButton(quelmListIcon(QuelmListIcon::deleteItem),
                                  AppLocalizations::of(*this).deleteTooltip()))
{
    _speak->setObjectName(QStringLiteral("speakButton"));
    _speak->setColor(quelmColor(QuelmPalette::primary));
    _delete->setObjectName(QStringLiteral("deleteButton"));
    _delete->setColor(quelmColor(QuelmPalette::error));
    const QString word = entry.word();
    const qint64 id = entry.id();
    // The word and id are captured by value, so the signals carry what the card was built from
    // without reading the entry again.
    connect(_speak, &QAbstractButton::clicked, this, [this, word] { emit speakRequested(word); });
    connect(_delete, &QAbstractButton::clicked, this, [this, id] { emit deleteRequested(id); });

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(_buildTexts(entry, phoneticScheme), 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(_speak);
    buttons->addWidget(_delete);
    // The stretch keeps both buttons at the top of the card however tall the texts grow.
    buttons->addStretch(1);
    row->addLayout(buttons);
    setChild(content);
    setPadding(QMargins(18, 14, 10, 14));
}

QWidget* VocabCard::_buildTexts(const CloudVocabItem& entry, const QString& phoneticScheme)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* headline = new QWidget;
    auto* flow = new FlowLayout(headline, 10, 4);
    flow->setContentsMargins(0, 0, 0, 0);
    QLabel* word = quelmLabel(entry.word(), QuelmTextStyle::titleLarge);
    word->setObjectName(QStringLiteral("wordText"));
    flow->addWidget(word);
    if (hasText(entry.phonetic()))
        flow->addWidget(new PhoneticText(*entry.phonetic(), phoneticScheme));
    column->addWidget(headline);

    if (hasText(entry.translation())) {
        QLabel* translation = quelmLabel(*entry.translation(), QuelmTextStyle::bodyMedium);
        translation->setObjectName(QStringLiteral("translationText"));
        column->addWidget(translation);
    }
    if (hasText(entry.example())) {
        // The example is prefixed with the localized example label and one space.
        QLabel* example = quelmLabel(texts.exampleLabel() + u' ' + *entry.example(),
                                     QuelmTextStyle::bodySmall);
        example->setObjectName(QStringLiteral("exampleText"));
        column->addWidget(example);
    }
    // Stage 0 shows no badge; any higher stage shows its number through the localized reviewStage
    // text.
    if (entry.reviewStage() > 0) {
        auto* badge = new QuelmTag(texts.reviewStage(int(entry.reviewStage())),
                                   quelmColor(QuelmPalette::positive));
        badge->setObjectName(QStringLiteral("reviewStage"));
        // AlignLeft keeps the tag at its own width instead of stretching it across the column.
        column->addWidget(badge, 0, Qt::AlignLeft);
    }
    return holder;
}
