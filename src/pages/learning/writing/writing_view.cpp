/*
 * Presents writing practice as a stacked layout of four bodies (busy, task error, editor, result)
 * inside a screen frame, switching between them from one WritingViewState per render call. render
 * stores each state and skips a call identical to the last. Each body then updates only what
 * differs from the previous state, so typing rebuilds neither the task card nor the result. Button
 * clicks are forwarded as retryRequested, submitRequested and newEssayRequested for the page to
 * act on.
 */
#include "pages/learning/writing/writing_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/writing/essay_editor.h"
#include "pages/learning/writing/writing_result_view.h"
#include "pages/learning/writing/writing_task_card.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_card.h"
#include "theme/quelm_icon_badge.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_input_decoration.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_screen_frame.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_section_title.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "widgets/credit_prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

constexpr int headerHeight = 240;
constexpr double errorCardOpacity = 0.08;
constexpr int errorBadgeSize = 36;
constexpr int errorBadgePadding = 18;

} // namespace

WritingView::WritingView(const QString& title, QWidget* parent)
    : QWidget(parent)
    , _body(new QStackedLayout)
    , _busy(new QWidget)
    , _errorLabel(quelmLabel(QString(), QuelmTextStyle::bodyMedium))
    , _markingErrorLabel(quelmLabel(QString(), QuelmTextStyle::bodyMedium))
    , _task(new WritingTaskCard)
    , _essay(new EssayEditor)
    , _cost(new LearningCostNote(QString()))
    , _submit(new QuelmPrimaryButton(QString()))
    , _result(new WritingResultView)
{
    auto* frame = new QuelmScreenFrame(quelmAppBar(title), headerHeight);
    auto* stack = new QWidget;
    stack->setLayout(_body);
    frame->setContent(stack);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // The busy body starts empty; _renderBusy adds its content to this column.
    auto* busyColumn = new QVBoxLayout(_busy);
    busyColumn->setContentsMargins(0, 0, 0, 0);
    _body->addWidget(_busy);
    // _buildError and _buildEditor set _retry, _markingError and the editor's widgets, so they
    // must run before any render.
    _error = _buildError();
    _body->addWidget(_error);
    _editor = _buildEditor();
    _body->addWidget(_editor);
    _body->addWidget(_result);
    connect(_result, &WritingResultView::newEssayRequested, this, &WritingView::newEssayRequested);
}

QWidget* WritingView::_buildError()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(QuelmSpacing::xl, 0, QuelmSpacing::xl, 0);
    column->setSpacing(QuelmSpacing::md);
    column->addStretch(1);
    column->addWidget(new QuelmIconBadge(quelmIcon(QuelmIconName::error), quelmColor(QuelmPalette::error),
                                         errorBadgeSize, errorBadgePadding),
                      0, Qt::AlignHCenter);
    _errorLabel->setObjectName(QStringLiteral("writingError"));
    _errorLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(_errorLabel);
    _retry = new QuelmPrimaryButton(QString());
    _retry->setObjectName(QStringLiteral("retryTaskButton"));
    _retry->setIcon(quelmIcon(QuelmIconName::refresh));
    connect(_retry, &QAbstractButton::clicked, this, &WritingView::retryRequested);
    column->addWidget(_retry, 0, Qt::AlignHCenter);
    // Stretches of 1 above and 2 below place the error content a little above the middle.
    column->addStretch(2);
    return box;
}

QWidget* WritingView::_buildEditor()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(QuelmSpacing::lg, QuelmSpacing::xs, QuelmSpacing::lg, QuelmSpacing::xl);
    column->setSpacing(QuelmSpacing::md);

    // The marking-error banner sits at the top of the editor and shows only after a submission
    // fails.
    auto* errorRow = new QWidget;
    auto* errorLayout = new QHBoxLayout(errorRow);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    errorLayout->setSpacing(QuelmSpacing::sm);
    auto* icon = new QLabel;
    icon->setPixmap(quelmIcon(QuelmIconName::error, quelmColor(QuelmPalette::error)).pixmap(22, 22));
    errorLayout->addWidget(icon, 0, Qt::AlignTop);
    QPalette errorPalette = _markingErrorLabel->palette();
    errorPalette.setColor(QPalette::WindowText, quelmColor(QuelmPalette::errorText));
    _markingErrorLabel->setPalette(errorPalette);
    _markingErrorLabel->setObjectName(QStringLiteral("markingError"));
    errorLayout->addWidget(_markingErrorLabel, 1);
    _markingError = new QuelmCard(errorRow);
    _markingError->setBackground(quelmColor(QuelmPalette::error, errorCardOpacity));
    _markingError->setPadding(QMargins(QuelmSpacing::md, QuelmSpacing::md, QuelmSpacing::md, QuelmSpacing::md));
    column->addWidget(_markingError);

    column->addWidget(_task);
    column->addWidget(new QuelmSectionTitle(texts.yourEssay(), QMargins(QuelmSpacing::xxs, 0, 0, 0)));
    _essay->setObjectName(QStringLiteral("essayField"));
    quelmInputDecoration(_essay, texts.essayHint());
    column->addWidget(_essay);
    _cost->setObjectName(QStringLiteral("essayCostNote"));
    column->addWidget(_cost);
    _submit->setObjectName(QStringLiteral("submitEssayButton"));
    _submit->setIcon(quelmIcon(QuelmIconName::send));
    _submit->setExpand(true);
    connect(_submit, &QAbstractButton::clicked, this, &WritingView::submitRequested);
    column->addWidget(_submit);
    column->addStretch(1);
    // The whole editor column scrolls, so a long task and a tall essay field still fit.
    return quelmScrollArea(content);
}

void WritingView::render(const WritingViewState& state)
{
    // _rendered forces the first call through even if the state equals the default-constructed
    // _state.
    if (_rendered && state == _state)
        return;
    _rendered = true;
    // The old state is kept so the editor and result bodies can compare it field by field.
    const WritingViewState previous = std::exchange(_state, state);
    switch (state.body) {
    case WritingViewState::Body::busy:
        _renderBusy(state);
        _body->setCurrentWidget(_busy);
        break;
    case WritingViewState::Body::error:
        _errorLabel->setText(state.error);
        // The retry button shows the light rate because retrying requests a new task.
        _retry->setText(AppLocalizations::of(*this).retryWritingTask(state.lightCost));
        _body->setCurrentWidget(_error);
        break;
    case WritingViewState::Body::editor:
        _renderEditor(previous, state);
        _body->setCurrentWidget(_editor);
        break;
    case WritingViewState::Body::result:
        // The result is rebuilt only on entering this body or when the result or the light cost
        // changed, since showResult tears down and recreates every card.
        if (previous.body != state.body || previous.result != state.result
            || previous.lightCost != state.lightCost)
            _result->showResult(*state.result, state.lightCost);
        _body->setCurrentWidget(_result);
        break;
    }
}

void WritingView::_renderBusy(const WritingViewState& state)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const QString message =
        state.busy == WritingViewState::Busy::settingTask ? texts.settingWritingTask() : texts.markingEssay();
    // Busy content is kept while its message, cost and credit name are unchanged; they are stored
    // as properties on the widget for this comparison.
    if (_busyContent && _busyContent->property("busyText") == message
        && _busyContent->property("busyCost") == state.busyCost
        && _busyContent->property("creditName") == state.creditName)
        return;
    // The old content is deleted before its replacement is added, so the busy column holds one at
    // a time.
    delete _busyContent;
    _busyContent = learningCostLoading(*this, int(state.busyCost), message, state.creditName);
    _busyContent->setProperty("busyText", message);
    _busyContent->setProperty("busyCost", state.busyCost);
    _busyContent->setProperty("creditName", state.creditName);
    _busy->layout()->addWidget(_busyContent);
}

void WritingView::_renderEditor(const WritingViewState& previous, const WritingViewState& state)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // The banner shows the error only for a failed marking; otherwise its text is cleared.
    _markingError->setVisible(state.markingFailed);
    _markingErrorLabel->setText(state.markingFailed ? state.error : QString());
    // Rebuilt only when the task changed, not on every keystroke.
    if (!_editorRendered || previous.prompt != state.prompt
        || previous.guidingQuestions != state.guidingQuestions
        || previous.keyVocabulary != state.keyVocabulary)
        _task->showTask(state.prompt, state.guidingQuestions, state.keyVocabulary);
    // _editorRendered forces the first editor render to fill the task card even when the task
    // fields equal those of the previous state.
    _editorRendered = true;
    const bool filled = state.essayHasContent;
    // With no text, the note gives the price range from the short-essay to the maximum rate; with
    // text, it gives the cost at the current length.
    _cost->setText(filled ? texts.essayCostNow(creditCostText(*this, int(state.essayCost), state.creditName))
                          : texts.essayPriceRange(state.essayShortCost, state.essayMaxCost));
    _submit->setText(filled ? texts.submitEssayPriced(state.essayCost) : texts.submitEssay());
    // Enabled only with text and an exercise id, as the page computes it.
    _submit->setEnabled(state.canSubmit);
}

QString WritingView::errorText() const
{
    return _errorLabel->text();
}

QString WritingView::markingErrorText() const
{
    return _markingErrorLabel->text();
}

QString WritingView::busyText() const
{
    // Returns empty unless the busy body is showing, so callers never read the message of hidden
    // content.
    return _body->currentWidget() == _busy && _busyContent ? _busyContent->property("busyText").toString()
                                                           : QString();
}
