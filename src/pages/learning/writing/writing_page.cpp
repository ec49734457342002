/*
 * Drives writing practice on one topic by keeping page state and rendering it into WritingView as
 * a fresh WritingViewState after every change. The constructor wires the view's requests and essay
 * edits, then asks for the first task. _requestTask and _submit both set the busy flag, render,
 * await the service and render again. _markingFailed decides whether an error replaces the editor
 * or sits above it.
 */
#include "pages/learning/writing/writing_page.h"

#include "app/credit_prompt_flow.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "pages/learning/writing/essay_editor.h"
#include "pages/learning/writing/writing_view.h"
#include "providers/system_config_provider.h"
#include "services/billing/credit_rules.h"
#include "services/learning/writing_task.h"

#include <QPointer>
#include <QVBoxLayout>

WritingPage::WritingPage(AppContext& context, const LearningTopic& topic, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _service(context.apiClient())
    , _topic(topic)
    , _view(new WritingView(AppLocalizations::of(*this).writingPageTitle(topic.icon)))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view);
    // Each edit re-renders, so the cost note and submit button follow the essay's current length.
    connect(&_view->essay(), &EssayEditor::essayChanged, this, &WritingPage::_render);
    connect(_view, &WritingView::retryRequested, this,
            [this] { fireAndForget(_requestTask(), QStringLiteral("Setting a writing task failed: ")); });
    connect(_view, &WritingView::submitRequested, this,
            [this] { fireAndForget(_submit(), QStringLiteral("Submitting an essay failed: ")); });
    connect(_view, &WritingView::newEssayRequested, this,
            [this] { fireAndForget(_newEssay(), QStringLiteral("Starting a new essay failed: ")); });
    connect(&_context.systemConfigProvider(), &SystemConfigProvider::changed, this, &WritingPage::_render);
    _render();
    fireAndForget(_requestTask(), QStringLiteral("Setting a writing task failed: "));
}

QCoro::Task<> WritingPage::_requestTask()
{
    _busy = true;
    _busyWith = WritingViewState::Busy::settingTask;
    _error.reset();
    _markingFailed = false;
    _render();
    // QPointer notices the page being destroyed while the request is pending; after each resume,
    // members are touched only once it is checked.
    QPointer self = this;
    try {
        const Json data = co_await _service.generateWritingPrompt(_topic.id);
        if (!self)
            co_return;
        const WritingTask task = WritingTask::fromJson(data);
        _prompt = task.prompt;
        _guidingQuestions = task.guidingQuestions.value_or(QStringList());
        _keyVocabulary = task.keyVocabulary.value_or(QStringList());
        _exerciseId = task.exerciseId;
        refreshCreditBalance(*this);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        _error = presentLearningFailure(*this, failure);
        // A failed task request shows the full-screen error body with its retry button, never the
        // marking-error banner.
        _markingFailed = false;
    }
    _busy = false;
    _render();
}

QCoro::Task<> WritingPage::_submit()
{
    const QString essay = _view->essay().toPlainText().trimmed();
    // Does nothing for a blank essay, before a task has supplied an exercise id, or while another
    // request runs.
    if (essay.isEmpty() || !_exerciseId || _busy)
        co_return;
    _busy = true;
    _busyWith = WritingViewState::Busy::marking;
    _error.reset();
    _markingFailed = false;
    _render();
    QPointer self = this;
    try {
        WritingExercise result = co_await _service.submitWriting(*_exerciseId, essay);
        if (!self)
            co_return;
        _result = std::move(result);
        refreshCreditBalance(*this);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        _error = presentLearningFailure(*this, failure);
        // Setting _markingFailed makes _viewState keep the editor, essay and task on screen, with
        // the error in a banner above them.
        _markingFailed = true;
    }
    _busy = false;
    _render();
}

QCoro::Task<> WritingPage::_newEssay()
{
    // Clearing emits essayChanged and so one render while _result is still set; _requestTask then
    // resets the flags and shows the busy body.
    _view->essay().clear();
    _result.reset();
    _error.reset();
    _markingFailed = false;
    co_await _requestTask();
}

CreditRules WritingPage::_creditRules() const
{
    const SystemConfigProvider& config = _context.systemConfigProvider();
    // Until the system config is loaded, default-constructed rules are used.
    return config.config() ? config.config()->creditRules : CreditRules{};
}

WritingViewState WritingPage::_viewState() const
{
    using Body = WritingViewState::Body;
    const SystemConfigProvider& config = _context.systemConfigProvider();
    const CreditRules rules = _creditRules();
    const EssayEditor& essay = _view->essay();
    WritingViewState state;
    state.creditName = config.creditDisplayName();
    state.lightCost = config.learningCostLight();
    state.essayShortCost = rules.learningCostEssayShort;
    state.essayMaxCost = rules.learningCostEssayMax;
    state.essayHasContent = essay.hasContent();
    state.essayCost = learningEssayCostOfLength(rules, essay.essayLength());
    // canSubmit ignores _busy because the busy body replaces the editor while a request runs.
    state.canSubmit = state.essayHasContent && _exerciseId.has_value();
    if (_busy) {
        state.body = Body::busy;
        state.busy = _busyWith;
        // The busy cost is the light rate while setting a task and the essay's current marking
        // cost while marking.
        state.busyCost = _busyWith == WritingViewState::Busy::settingTask ? state.lightCost : state.essayCost;
        return state;
    }
    // Order matters: busy outranks everything, a task-request error outranks a result, and a
    // marking error falls through to the editor.
    if (_error && !_markingFailed) {
        state.body = Body::error;
        state.error = *_error;
        return state;
    }
    if (_result) {
        state.body = Body::result;
        state.result = _result;
        return state;
    }
    state.body = Body::editor;
    state.markingFailed = _markingFailed;
    state.error = _error.value_or(QString());
    state.prompt = _prompt;
    state.guidingQuestions = _guidingQuestions;
    state.keyVocabulary = _keyVocabulary;
    return state;
}

void WritingPage::_render()
{
    _view->render(_viewState());
}
