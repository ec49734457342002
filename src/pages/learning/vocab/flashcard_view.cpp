/*
 * Builds the flashcard screen. A top row holds the position, a more-words button and a learned
 * toggle. Below it is a tappable card whose stacked layout holds the front at index 0 and the back
 * at index 1, and under that are previous and next buttons with a hint between them. Buttons and
 * taps only emit signals; render then redraws everything from a VocabViewState, picking the side,
 * the fill and which buttons are enabled. A cross fade runs when the word or side on the card
 * differs from the last render.
 */
#include "pages/learning/vocab/flashcard_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/vocab/fitted_word_label.h"
#include "pages/learning/vocab/gradient_panel.h"
#include "pages/learning/vocab/more_words_button.h"
#include "theme/quelm_cross_fade.h"
#include "theme/quelm_drill_colors.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_secondary_button.h"
#include "theme/quelm_shadows.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_tag.h"
#include "theme/quelm_text_styles.h"
#include "theme/quelm_widget_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

using namespace QuelmDrillColors;

// Makes a wrapping label in the given text style and alignment, centred unless told otherwise.
QLabel* styledLabel(const QuelmTextStyle& style, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = quelmLabel(QString(), style);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    return label;
}

constexpr int pillRadius = 14;
constexpr int boxRadius = 12;

// Returns a copy of the font with the given pixel size and weight.
QFont sized(QFont font, int pixelSize, QFont::Weight weight)
{
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

FlashcardView::FlashcardView(QWidget* parent)
    : QWidget(parent)
    , _position(quelmLabel(QString(), QuelmTextStyle::titleMedium))
    , _more(new MoreWordsButton)
    , _learned(new QPushButton)
    , _card(new GradientPanel(QuelmShadows::floating(), cardRadius))
    , _sides(new QStackedLayout)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(QuelmSpacing::lg, QuelmSpacing::xs, QuelmSpacing::lg, QuelmSpacing::lg);
    column->setSpacing(QuelmSpacing::md);

    auto* top = new QHBoxLayout;
    top->addWidget(_position);
    top->addWidget(_more);
    connect(_more, &QPushButton::clicked, this, &FlashcardView::moreWordsRequested);
    top->addStretch(1);
    _learned->setObjectName(QStringLiteral("learnedButton"));
    // With no focus policy, clicking the learned button does not take keyboard focus away from
    // where it was.
    _learned->setFocusPolicy(Qt::NoFocus);
    quelmStyleTextButton(*_learned);
    connect(_learned, &QPushButton::clicked, this, &FlashcardView::markLearnedRequested);
    top->addWidget(_learned);
    column->addLayout(top);

    _card->setObjectName(QStringLiteral("flashcard"));
    _card->setCursor(Qt::PointingHandCursor);
    // The front is added first and the back second; render and isShowingBack pick sides by those
    // indices.
    _sides->addWidget(buildFront());
    _sides->addWidget(buildBack());
    _card->setLayout(_sides);
    connect(_card, &GradientPanel::tapped, this, &FlashcardView::flipRequested);
    // The fade is bound to the card and built after the card has its sides.
    _fade = new QuelmCrossFade(_card, fadeMs);
    // The card alone takes the stretch, so extra height goes to it.
    column->addWidget(_card, 1);

    auto* bottom = new QHBoxLayout;
    _previous = new QuelmSecondaryButton(texts.previousWord());
    _previous->setObjectName(QStringLiteral("previousButton"));
    _previous->setToolTip(texts.previousWordTip());
    _previous->setFocusPolicy(Qt::NoFocus);
    connect(_previous, &QAbstractButton::clicked, this, &FlashcardView::previousRequested);
    auto* hint = quelmLabel(texts.flipCardHint(), QuelmTextStyle::bodySmall);
    hint->setToolTip(texts.flipCardTip());
    hint->setAlignment(Qt::AlignCenter);
    _next = new QuelmSecondaryButton(texts.nextWord());
    _next->setObjectName(QStringLiteral("nextButton"));
    _next->setToolTip(texts.nextWordTip());
    _next->setFocusPolicy(Qt::NoFocus);
    connect(_next, &QAbstractButton::clicked, this, &FlashcardView::nextRequested);
    bottom->addWidget(_previous);
    bottom->addWidget(hint, 1);
    bottom->addWidget(_next);
    column->addLayout(bottom);
}

QWidget* FlashcardView::wordButtons()
{
    // Called once per side, so front and back each get their own speak and copy row, both wired to
    // the same signals.
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* speak = new QuelmIconButton(quelmIcon(QuelmIconName::volume), texts.speakWordTip());
    auto* copy = new QuelmIconButton(quelmIcon(QuelmIconName::clipboard), texts.copyWordTip());
    // S speaks the word; copying has no key of its own, so Tab reaches it.
    speak->setFocusPolicy(Qt::NoFocus);
    connect(speak, &QAbstractButton::clicked, this, &FlashcardView::speakRequested);
    connect(copy, &QAbstractButton::clicked, this, &FlashcardView::copyRequested);
    layout->addStretch(1);
    layout->addWidget(speak);
    layout->addWidget(copy);
    layout->addStretch(1);
    return row;
}

QWidget* FlashcardView::buildFront()
{
    auto* front = new QWidget;
    auto* column = new QVBoxLayout(front);
    column->setContentsMargins(QuelmSpacing::xl, QuelmSpacing::xl, QuelmSpacing::xl, QuelmSpacing::lg);
    _frontWord = new FittedWordLabel(frontWordSize, QFont::ExtraBold);
    _frontWord->setObjectName(QStringLiteral("frontWord"));
    _phonetic = styledLabel(QuelmTextStyle::bodyMedium);
    _phonetic->setObjectName(QStringLiteral("frontPhonetic"));
    _phoneticPill = GradientPanel::tinted(phoneticPill, pillRadius);
    auto* pillLayout = new QHBoxLayout(_phoneticPill);
    pillLayout->setContentsMargins(QuelmSpacing::md, QuelmSpacing::xxs, QuelmSpacing::md, QuelmSpacing::xxs);
    pillLayout->addWidget(_phonetic);
    // Stretches above and below centre the word block vertically, and the caption stays at the
    // bottom after the second one.
    column->addStretch(1);
    column->addWidget(_frontWord);
    column->addWidget(wordButtons());
    // The phonetic sits in a tinted pill that render hides when there is no phonetic.
    column->addWidget(_phoneticPill, 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(quelmLabel(AppLocalizations::of(*this).tapToRevealMeaning(), QuelmTextStyle::caption),
                      0, Qt::AlignHCenter);
    return front;
}

QWidget* FlashcardView::buildBack()
{
    auto* back = new QWidget;
    auto* column = new QVBoxLayout(back);
    column->setContentsMargins(QuelmSpacing::xl, QuelmSpacing::lg, QuelmSpacing::xl, QuelmSpacing::lg);
    column->setSpacing(QuelmSpacing::xs);
    _backWord = styledLabel(QuelmTextStyle::titleLarge);
    _backWord->setObjectName(QStringLiteral("backWord"));
    // The back word is restyled to backWordSize in extra bold on top of the title style.
    _backWord->setFont(sized(_backWord->font(), backWordSize, QFont::ExtraBold));
    _translation = styledLabel(QuelmTextStyle::titleLarge);
    _translation->setObjectName(QStringLiteral("backTranslation"));
    _pos = new QuelmTag(QString(), QColor::fromRgba(partOfSpeech));
    _exampleBox = GradientPanel::tinted(exampleBox, boxRadius);
    auto* exampleColumn = new QVBoxLayout(_exampleBox);
    _example = styledLabel(QuelmTextStyle::bodyMedium, Qt::AlignLeft);
    _example->setObjectName(QStringLiteral("backExample"));
    QFont italic = _example->font();
    italic.setItalic(true);
    _example->setFont(italic);
    _exampleCn = styledLabel(QuelmTextStyle::bodySmall, Qt::AlignLeft);
    exampleColumn->addWidget(_example);
    exampleColumn->addWidget(_exampleCn);
    column->addStretch(1);
    column->addWidget(_backWord);
    column->addWidget(wordButtons());
    column->addWidget(_translation);
    column->addWidget(_pos, 0, Qt::AlignHCenter);
    column->addWidget(_exampleBox);
    column->addStretch(1);
    return back;
}

void FlashcardView::render(const VocabViewState& state)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const TopicWord& word = state.word;
    // The word id and side identify what the card shows; two renders of the same pair are just a
    // redraw.
    const std::pair shown{word.id, state.flipped};
    // There is no fade on the first render, when _shown is empty, nor when only other fields
    // change; fadeFrom runs before any widget below is updated.
    if (_shown && *_shown != shown)
        _fade->fadeFrom();
    _shown = shown;
    // The position is zero based, so index 2 of 10 reads as 3 of 10.
    _position->setText(texts.drillPosition(state.position + 1, state.total));
    _more->render(state.moreWordsBatch, state.generatingMore);
    _learned->setText(word.learned ? texts.wordLearned() : texts.markWordLearned());
    _learned->setToolTip(word.learned ? texts.wordLearnedTip() : texts.markWordLearnedTip());
    _learned->setIcon(word.learned ? quelmIcon(QuelmIconName::checkCircleFilled, QColor::fromRgba(learned))
                                   : quelmIcon(QuelmIconName::circle));

    // The front runs from cardFrontStart to cream and the back from cream to cardBackEnd, so cream
    // sits at the bottom right of the front and the top left of the back.
    _card->setFill(QColor::fromRgba(state.flipped ? cardCream : cardFrontStart),
                   QColor::fromRgba(state.flipped ? cardBackEnd : cardCream));
    _sides->setCurrentIndex(state.flipped ? 1 : 0);
    // Both sides are filled every time, so the hidden side is already current when the card flips.
    _frontWord->setText(word.word);
    _phonetic->setText(word.phonetic);
    // Empty optional fields hide their widgets; the example box hides as a whole when there is no
    // example, whatever exampleCn holds.
    _phoneticPill->setVisible(!word.phonetic.isEmpty());
    _backWord->setText(word.word);
    _translation->setText(word.translation);
    _pos->setText(word.pos);
    _pos->setVisible(!word.pos.isEmpty());
    _example->setText(word.example);
    _exampleCn->setText(word.exampleCn);
    _exampleCn->setVisible(!word.exampleCn.isEmpty());
    _exampleBox->setVisible(!word.example.isEmpty());

    // Previous is off at the first word and next at the last: at position 9 with 10 in total, 9 +
    // 1 < 10 fails.
    _previous->setEnabled(state.position > 0);
    _next->setEnabled(state.position + 1 < state.total);
}

QString FlashcardView::positionText() const
{
    return _position->text();
}

bool FlashcardView::isShowingBack() const
{
    return _sides->currentIndex() == 1;
}

bool FlashcardView::isFading() const
{
    return _fade->isFading();
}

QString FlashcardView::learnedText() const
{
    return _learned->text();
}
