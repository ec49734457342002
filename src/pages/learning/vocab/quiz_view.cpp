/*
 * Shows one quiz question on a two-page stacked layout. Page 0 says there are too few words for a
 * quiz, and page 1 is the quiz itself. The constructor builds both pages once and wires the
 * more-words button and each option button to the view's signals. render then only changes texts,
 * colours and visibility from a VocabViewState. While no answer is known, the question card keeps
 * its neutral fill and the verdict banner stays hidden; once answeredRight holds a value, the
 * card, its border and the banner take the right or wrong colour.
 */
#include "pages/learning/vocab/quiz_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/vocab/gradient_panel.h"
#include "pages/learning/vocab/more_words_button.h"
#include "pages/learning/vocab/quiz_option_button.h"
#include "theme/quelm_drill_colors.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_shadows.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

using namespace QuelmDrillColors;

// Corner radius of the verdict banner panel; the question card uses cardRadius instead.
constexpr int bannerRadius = 12;
// Width and height in pixels of the check or cross pixmap drawn in the banner.
constexpr int bannerIconSize = 20;

} // namespace

QuizView::QuizView(QWidget* parent)
    : QWidget(parent)
    , _body(new QStackedLayout(this))
    , _position(quelmLabel(QString(), QuelmTextStyle::titleMedium))
    , _more(new MoreWordsButton)
    , _hint(quelmLabel(AppLocalizations::of(*this).chooseMatchingWord(), QuelmTextStyle::bodySmall))
    , _question(new GradientPanel(QuelmShadows::card(), cardRadius))
    , _translation(quelmLabel(QString(), QuelmTextStyle::titleLarge))
    , _banner(new GradientPanel({}, bannerRadius))
    , _bannerIcon(new QLabel)
    , _bannerText(quelmLabel(QString(), QuelmTextStyle::primaryButtonLabel))
{
    // Page 0 of _body, shown by render whenever the state doesn't carry exactly optionCount
    // options.
    auto* tooFew = quelmLabel(AppLocalizations::of(*this).tooFewWordsForQuiz(), QuelmTextStyle::bodyMedium);
    tooFew->setObjectName(QStringLiteral("tooFewWords"));
    tooFew->setAlignment(Qt::AlignCenter);
    _body->addWidget(tooFew);

    // Page 1 of _body; the order of the two addWidget calls fixes the indexes 0 and 1 that render
    // switches between.
    auto* quiz = new QWidget;
    auto* column = new QVBoxLayout(quiz);
    column->setContentsMargins(QuelmSpacing::lg, QuelmSpacing::xs, QuelmSpacing::lg, QuelmSpacing::lg);
    column->setSpacing(QuelmSpacing::sm);
    auto* top = new QHBoxLayout;
    top->addWidget(_position);
    top->addWidget(_more);
    top->addStretch(1);
    // The button's click is passed on as this view's own signal, so the page never needs to reach
    // the button itself.
    connect(_more, &QPushButton::clicked, this, &QuizView::moreWordsRequested);
    column->addLayout(top);
    column->addWidget(_hint);

    _question->setObjectName(QStringLiteral("quizQuestion"));
    auto* questionColumn = new QVBoxLayout(_question);
    questionColumn->setContentsMargins(QuelmSpacing::xl, QuelmSpacing::xxl, QuelmSpacing::xl, QuelmSpacing::xl);
    _translation->setObjectName(QStringLiteral("quizTranslation"));
    _translation->setWordWrap(true);
    _translation->setAlignment(Qt::AlignCenter);
    questionColumn->addWidget(_translation);
    // The banner sits inside the question card under the translation, so the verdict shows within
    // the card.
    auto* bannerRow = new QHBoxLayout(_banner);
    bannerRow->setContentsMargins(QuelmSpacing::md, QuelmSpacing::xs, QuelmSpacing::md, QuelmSpacing::xs);
    bannerRow->addWidget(_bannerIcon);
    _bannerText->setWordWrap(true);
    _bannerText->setObjectName(QStringLiteral("quizBanner"));
    // Stretch factor 1 gives the text all the width the icon leaves, so long verdicts wrap instead
    // of widening the card.
    bannerRow->addWidget(_bannerText, 1);
    questionColumn->addWidget(_banner);
    column->addWidget(_question);

    for (int i = 0; i < optionCount; ++i) {
        auto* option = new QuizOptionButton;
        option->setObjectName(QStringLiteral("quizOption%1").arg(i));
        // Each button captures its own i, so optionChosen reports 0 for the first button through
        // optionCount - 1 for the last.
        connect(option, &QAbstractButton::clicked, this, [this, i] { emit optionChosen(i); });
        column->addWidget(option);
        _options.append(option);
    }
    // The trailing stretch keeps the column packed at the top when the page is taller than its
    // content.
    column->addStretch(1);
    _body->addWidget(quiz);
}

void QuizView::render(const VocabViewState& state)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Any count other than optionCount, for example 0 options from a topic with too few words,
    // switches to page 0 and leaves the quiz widgets as they were.
    const bool enoughWords = state.options.size() == optionCount;
    _body->setCurrentIndex(enoughWords ? 1 : 0);
    if (!enoughWords)
        return;
    // position is zero-based, so the first question reads as 1 of total.
    _position->setText(texts.drillPosition(state.position + 1, state.total));
    _more->render(state.moreWordsBatch, state.generatingMore);
    // answeredRight is empty while the question is open, so the hint shows only until an answer
    // arrives.
    _hint->setVisible(!state.answeredRight);
    _translation->setText(state.question);

    if (!state.answeredRight) {
        _question->setFill(QColor::fromRgba(cardCream), QColor::fromRgba(cardBackEnd));
        // A zero width clears the verdict border left by the previous question, since the same
        // panel is reused.
        _question->setBorder(QColor(), 0);
        _banner->hide();
    } else {
        const bool rightAnswer = *state.answeredRight;
        const QColor verdict = QColor::fromRgba(rightAnswer ? right : wrong);
        const QColor fill = QColor::fromRgba(rightAnswer ? questionRightFill : questionWrongFill);
        // The same colour at both ends gives a flat fill instead of a gradient.
        _question->setFill(fill, fill);
        _question->setBorder(verdict, questionBorderWidth);
        _banner->setFill(verdict, verdict);
        _bannerIcon->setPixmap(quelmIcon(rightAnswer ? QuelmIconName::checkCircleFilled : QuelmIconName::close,
                                         QColor::fromRgba(QuelmPalette::onDark))
                                   .pixmap(bannerIconSize, bannerIconSize));
        // A wrong verdict names the correct word, which the state carries in answer.
        _bannerText->setText(rightAnswer ? texts.quizAnswerRight() : texts.quizAnswerWrong(state.answer));
        _banner->show();
    }
    // enoughWords guarantees optionCount entries here; each button gets its one-based number and
    // its word with its look.
    for (int i = 0; i < optionCount; ++i)
        _options[i]->render(i + 1, state.options[i]);
}

QString QuizView::questionText() const
{
    return _translation->text();
}

QString QuizView::bannerText() const
{
    // Returns empty while the banner is hidden, so a text left from an earlier verdict is never
    // read back.
    return _banner->isHidden() ? QString() : _bannerText->text();
}
