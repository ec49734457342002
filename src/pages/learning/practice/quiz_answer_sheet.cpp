/*
 * Shows a comprehension quiz as a column: question cards, a red notice when there are no
 * questions, a submit button, the marking, and a button for another exercise. Everything shown
 * comes from the one QuizSheetState passed to render. The cards are rebuilt only for a new
 * exercise or changed questions; otherwise they are just updated. The sheet keeps no answers of
 * its own: card choices and button clicks leave as signals, and whatever is shown next comes from
 * the next state passed in.
 */
#include "pages/learning/practice/quiz_answer_sheet.h"

#include "l10n/app_localizations.h"
#include "pages/learning/practice/practice_blocks.h"
#include "pages/learning/practice/quiz_question_card.h"
#include "pages/learning/practice/quiz_results_view.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_list_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_section_title.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_tab_order.h"
#include "theme/quelm_text_styles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QuelmPrimaryButton* fullWidthButton(const QString& text, const QIcon& icon, const char* name)
{
    auto* button = new QuelmPrimaryButton(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    button->setExpand(true);
    return button;
}

} // namespace

QuizAnswerSheet::QuizAnswerSheet(const QuizSheetStyle& style, QWidget* parent)
    : QWidget(parent)
    , _style(style)
    , _questions(new QVBoxLayout)
    , _questionsMissing(quelmLabel(QString(), QuelmTextStyle::bodyMedium))
    , _results(new QuizResultsView(style.showsExplanations))
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    _submit = fullWidthButton(texts.submitAnswers(), quelmIcon(QuelmIconName::check), "submitButton");
    _again = fullWidthButton(texts.anotherPassage(), quelmListIcon(QuelmListIcon::refresh),
                             "againButton");
    QVBoxLayout* column = practiceColumn(this, QuelmSpacing::sm);
    column->addWidget(new QuelmSectionTitle(style.sectionTitle, QMargins(QuelmSpacing::xxs, 0, 0, 0)));
    _questions->setContentsMargins(0, 0, 0, 0);
    _questions->setSpacing(QuelmSpacing::sm);
    column->addLayout(_questions);

    _questionsMissing->setText(texts.questionsMissing());
    _questionsMissing->setWordWrap(true);
    QPalette red = _questionsMissing->palette();
    red.setColor(QPalette::WindowText, quelmColor(QuelmPalette::error));
    _questionsMissing->setPalette(red);
    column->addWidget(_questionsMissing);

    column->addSpacing(QuelmSpacing::xs);
    column->addWidget(_submit);
    column->addWidget(_results);
    column->addWidget(_again);
    // The sheet does not act on these clicks; it only forwards them as its own signals.
    connect(_submit, &QAbstractButton::clicked, this, &QuizAnswerSheet::submitRequested);
    connect(_again, &QAbstractButton::clicked, this, &QuizAnswerSheet::againRequested);
}

void QuizAnswerSheet::render(const QuizSheetState& state)
{
    // A state equal to the one last shown changes nothing. The first call always renders, because
    // _rendered starts false.
    if (_rendered && state == _state)
        return;
    // Cards are rebuilt on the first render, for a new exerciseSerial, or for a changed question
    // list. Otherwise the existing cards stay, along with any text typed in their fields.
    if (!_rendered || state.exerciseSerial != _state.exerciseSerial
        || state.questions != _state.questions)
        _rebuildQuestions(state.questions);
    _rendered = true;
    _state = state;
    for (QuizQuestionCard* card : std::as_const(_cards)) {
        const auto answer = state.answers.constFind(card->questionId());
        // A question missing from state.answers gets nullopt, so none of its options is marked.
        card->render(answer == state.answers.cend() ? std::nullopt : std::optional(*answer),
                     state.submitted);
    }
    _questionsMissing->setVisible(state.questions.isEmpty());
    // Submit is hidden after submission and Again is shown in its place. The results appear only
    // while a marking is present.
    _submit->setVisible(!state.submitted);
    _submit->setEnabled(state.canSubmit);
    _results->setVisible(state.marking.has_value());
    if (state.marking)
        _results->render(*state.marking);
    _again->setVisible(state.submitted);
}

void QuizAnswerSheet::_rebuildQuestions(const QList<QuizSheetState::Question>& questions)
{
    // Deleting the old cards also takes them out of the layout before the new ones are added.
    qDeleteAll(_cards);
    _cards.clear();
    for (qsizetype i = 0; i < questions.size(); ++i) {
        // With numbering on, the card at index 2 gets number 3. Otherwise it gets 0, which the
        // card takes as no badge.
        auto* card = new QuizQuestionCard(questions[i], _style.numbered ? int(i + 1) : 0, _style);
        connect(card, &QuizQuestionCard::answered, this, &QuizAnswerSheet::answered);
        connect(card, &QuizQuestionCard::answerCleared, this, &QuizAnswerSheet::answerCleared);
        _questions->addWidget(card);
        _cards.append(card);
    }
    // The focus stops inside the new cards are gathered card by card, in order, and handed over
    // with the submit button so they are placed before it.
    QList<QWidget*> stops;
    for (QuizQuestionCard* card : std::as_const(_cards))
        stops += quelmTabStopsWithin(card);
    quelmPlaceBeforeTabStopsOf(stops, _submit);
}

bool QuizAnswerSheet::showsQuestionsMissing() const
{
    return !_questionsMissing->isHidden();
}
