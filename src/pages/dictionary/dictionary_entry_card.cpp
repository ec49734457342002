/*
 * Builds, in the constructor, the card for one dictionary entry. It has a header row with the
 * headword, a speaker button on a round tint and an optional part-of-speech tag. Below that come
 * an optional phonetic line, the translation in a tinted box and, when an example exists, a second
 * tinted box with the italic example and its optional translation. The speaker button plays
 * nothing itself: it emits speakRequested with the headword, and the card's creator decides how to
 * speak it. Optional fields that are absent or empty get no widget at all.
 */
#include "pages/dictionary/dictionary_entry_card.h"

#include "l10n/app_localizations.h"
#include "pages/learning/vocab/gradient_panel.h"
#include "theme/quelm_drill_colors.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_tag.h"
#include "theme/quelm_text_styles.h"
#include "widgets/phonetic_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace QuelmDrillColors;

constexpr int boxRadius = 12;

// True only when the optional holds a non-empty string, so both nullopt and "" count as missing
// and produce no widget.
bool hasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

// Wraps content in a tinted rounded panel with small horizontal and extra-small vertical margins;
// adding content to the panel's layout reparents it into the panel.
GradientPanel* tintedBox(QRgb colour, QWidget* content)
{
    GradientPanel* box = GradientPanel::tinted(colour, boxRadius);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(QuelmSpacing::sm, QuelmSpacing::xs, QuelmSpacing::sm, QuelmSpacing::xs);
    layout->addWidget(content);
    return box;
}

} // namespace

DictionaryEntryCard::DictionaryEntryCard(const DictionaryEntry& entry, const QString& phoneticScheme,
                                         QWidget* parent)
    : QuelmCard(nullptr, parent)
{
    setPadding(QMargins(QuelmSpacing::md, QuelmSpacing::md, QuelmSpacing::md, QuelmSpacing::md));
    // Everything goes into one content widget because setChild at the end gives the card a single
    // child.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuelmSpacing::xs);

    auto* header = new QHBoxLayout;
    auto* headword = quelmLabel(entry.original, QuelmTextStyle::titleLarge);
    headword->setObjectName(QStringLiteral("headword"));
    headword->setWordWrap(true);
    header->addWidget(headword, 1);
    auto* speak = new QuelmIconButton(quelmIcon(QuelmIconName::volume),
                                      AppLocalizations::of(*this).speakHeadwordTip());
    speak->setObjectName(QStringLiteral("speakButton"));
    // The headword is captured by value, so the lambda still works after the entry passed to the
    // constructor is gone.
    connect(speak, &QAbstractButton::clicked, this, [this, word = entry.original] { emit speakRequested(word); });
    // A round light-brown tint just behind the speaker.
    GradientPanel* speakerTintBox = GradientPanel::tinted(speakerTint, QuelmIconButton::side / 2.0);
    auto* speakerLayout = new QVBoxLayout(speakerTintBox);
    speakerLayout->setContentsMargins(0, 0, 0, 0);
    speakerLayout->addWidget(speak);
    header->addWidget(speakerTintBox);
    if (hasText(entry.pos)) {
        auto* tag = new QuelmTag(*entry.pos, QColor::fromRgba(partOfSpeech));
        tag->setObjectName(QStringLiteral("partOfSpeech"));
        header->addWidget(tag);
    }
    column->addLayout(header);

    if (hasText(entry.phonetic)) {
        auto* phonetic = new PhoneticText(*entry.phonetic, phoneticScheme);
        phonetic->setObjectName(QStringLiteral("phonetic"));
        column->addWidget(phonetic);
    }
    auto* translation = quelmLabel(entry.translation, QuelmTextStyle::bodyMedium);
    translation->setObjectName(QStringLiteral("translation"));
    translation->setWordWrap(true);
    column->addWidget(tintedBox(translationBox, translation));

    if (hasText(entry.example)) {
        auto* examples = new QWidget;
        auto* exampleColumn = new QVBoxLayout(examples);
        exampleColumn->setContentsMargins(0, 0, 0, 0);
        auto* example = quelmLabel(*entry.example, QuelmTextStyle::bodyMedium);
        example->setObjectName(QStringLiteral("example"));
        QFont italic = example->font();
        italic.setItalic(true);
        example->setFont(italic);
        exampleColumn->addWidget(example);
        // The example's translation appears only inside the example box; an exampleCn without an
        // example is not shown.
        if (hasText(entry.exampleCn)) {
            auto* exampleCn = quelmLabel(*entry.exampleCn, QuelmTextStyle::bodySmall);
            exampleCn->setObjectName(QStringLiteral("exampleTranslation"));
            exampleColumn->addWidget(exampleCn);
        }
        // The example box uses the input fill colour, not a drill colour like the translation box.
        column->addWidget(tintedBox(QuelmPalette::inputFill, examples));
    }
    setChild(content);
}
