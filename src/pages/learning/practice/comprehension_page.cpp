/*
 * Runs the exercise flow shared by both comprehension pages. The constructor wires the view's and
 * sheet's signals to _generate, _submit and setAnswer, and _start installs the subclass's material
 * view and asks for the first exercise. Both coroutines set _loading, render, await a subclass
 * call, and then check the generation number through a QPointer, so a stale reply or one arriving
 * after the page is gone changes nothing. Every state change ends in _render, which folds config,
 * loading, material and answers into one ComprehensionViewState and lets the subclass render its
 * material.
 */
#include "pages/learning/practice/comprehension_page.h"

#include "app/app_context.h"
#include "app/credit_prompt_flow.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "pages/learning/practice/comprehension_view.h"
#include "pages/learning/practice/quiz_answer_sheet.h"
#include "providers/system_config_provider.h"
#include "services/billing/credit_rules.h"
#include "services/net/failure_text.h"
#include "theme/quelm_snack_bar.h"

#include <QVBoxLayout>

qint64 materialId(const ComprehensionMaterial& material)
{
    // Both variant alternatives carry an id, so one generic lambda serves either of them.
    return std::visit([](const auto& exercise) { return exercise.id; }, material);
}

const QList<QuizQuestion>& materialQuizzes(const ComprehensionMaterial& material)
{
    // The explicit reference return type keeps the lambda from copying the list; the result refers
    // into material and lives only as long as it does.
    return std::visit([](const auto& exercise) -> const QList<QuizQuestion>& { return exercise.quizzes; },
                      material);
}

ComprehensionPage::ComprehensionPage(AppContext& context, const LearningTopic& topic,
                                     ComprehensionKind kind, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _service(context.apiClient())
    , _topic(topic)
    , _kind(kind)
    , _view(new ComprehensionView(kind, topic.icon))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view);

    // The new-exercise button and the sheet's "again" both start a generation; a click while one
    // is running starts another that supersedes it.
    const auto generate = [this] {
        fireAndForget(_generate(), QStringLiteral("Generating an exercise failed: "));
    };
    connect(_view, &ComprehensionView::newExerciseRequested, this, generate);
    QuizAnswerSheet& sheet = _view->sheet();
    connect(&sheet, &QuizAnswerSheet::againRequested, this, generate);
    connect(&sheet, &QuizAnswerSheet::submitRequested, this, [this] {
        fireAndForget(_submit(), QStringLiteral("Submitting answers failed: "));
    });
    connect(&sheet, &QuizAnswerSheet::answered, this,
            [this](qint64 questionId, const QString& answer) { setAnswer(questionId, answer); });
    connect(&sheet, &QuizAnswerSheet::answerCleared, this,
            [this](qint64 questionId) { setAnswer(questionId, std::nullopt); });
    // A config change can alter the cost or the credit name shown, so the page renders again.
    connect(&_context.systemConfigProvider(), &SystemConfigProvider::changed, this,
            &ComprehensionPage::_render);
}

void ComprehensionPage::_start(QWidget* materialView)
{
    _view->setMaterialView(materialView);
    fireAndForget(_generate(), QStringLiteral("Generating an exercise failed: "));
}

QCoro::Task<> ComprehensionPage::_generate()
{
    // Each generation takes a new number, and its reply is applied only while that number is still
    // the newest.
    const int request = ++_generation;
    _beforeGeneration();
    _loading = true;
    _render();
    QPointer self = this;
    // The lambda captures by reference inside the coroutine frame, which lasts until the coroutine
    // ends; self becomes null if the page is destroyed while waiting.
    const auto current = [&] { return self && request == _generation; };
    try {
        ComprehensionMaterial material = co_await _requestMaterial();
        // A stale reply leaves _loading alone, because the newer generation owns it and will clear
        // it.
        if (!current())
            co_return;
        _material = std::move(material);
        // The new serial gives the sheet fresh question cards; the old exercise's answers and
        // marking are dropped with it.
        ++_exerciseSerial;
        _answers.clear();
        _submitted = false;
        _marking.reset();
        refreshCreditBalance(*this);
    } catch (const std::exception& failure) {
        if (!current())
            co_return;
        // After a failure the previous exercise, if there was one, stays as it was; only the
        // loading state ends.
        quelmSnackBar(this, presentLearningFailure(*this, failure), true);
    }
    _loading = false;
    _render();
}

QCoro::Task<> ComprehensionPage::_submit()
{
    // There is nothing to send without an exercise, and a second send is refused while loading or
    // after a submit.
    if (!_material || _loading || _submitted)
        co_return;
    // Submitting does not advance the generation, so a generation started in the meantime makes
    // this reply stale.
    const int request = _generation;
    const qint64 id = materialId(*_material);
    const QList<QuizAnswer> answers = _answers.list();
    _loading = true;
    _render();
    QPointer self = this;
    const auto current = [&] {
        // The id check also drops a reply once a different exercise has replaced the one that was
        // answered.
        return self && request == _generation && _material && materialId(*_material) == id;
    };
    try {
        QuizMarking marking = co_await _submitAnswers(id, answers);
        if (!current())
            co_return;
        _submitted = true;
        _marking = std::move(marking);
    } catch (const std::exception& failure) {
        if (!current())
            co_return;
        // A failed submit keeps the answers, so they can be sent again.
        quelmSnackBar(this, AppLocalizations::of(*this).submitFailed(failureTextForm(failure)), true);
    }
    _loading = false;
    _render();
}

void ComprehensionPage::setAnswer(qint64 questionId, const std::optional<QString>& answer)
{
    // Answers are frozen once a marking has arrived.
    if (_submitted)
        return;
    if (answer)
        _answers.set(questionId, *answer);
    else
        _answers.remove(questionId);
    _render();
}

QuizSheetState ComprehensionPage::_sheetState() const
{
    QuizSheetState state;
    if (!_material)
        return state;
    state.exerciseSerial = _exerciseSerial;
    const QList<QuizQuestion>& quizzes = materialQuizzes(*_material);
    for (const QuizQuestion& quiz : quizzes) {
        QuizSheetState::Question question{quiz.id, quiz.question,
                                          answersInTextField(_kind, quiz.questionType), {}};
        // Options for which quizOptionAnswerKey gives no key are left out of the sheet.
        if (!question.textField) {
            for (const QString& option : quiz.options) {
                if (const auto key = quizOptionAnswerKey(option))
                    question.options.append({option, *key});
            }
        }
        state.questions.append(question);
    }
    for (const QuizAnswer& answer : _answers.list())
        state.answers.insert(answer.quizId, answer.userAnswer);
    state.submitted = _submitted;
    state.canSubmit = canSubmitAnswers(_kind, quizzes.size(), _answers.size());
    state.marking = _marking;
    return state;
}

void ComprehensionPage::_render()
{
    SystemConfigProvider& config = _context.systemConfigProvider();
    ComprehensionViewState state;
    // Until a config is loaded, the cost falls back to the default in CreditRules.
    state.cost = config.config() ? config.config()->creditRules.learningCostPassage
                                 : CreditRules{}.learningCostPassage;
    state.creditName = config.creditDisplayName();
    if (_loading) {
        state.body = ComprehensionViewState::Body::loading;
    } else if (!_material) {
        state.body = ComprehensionViewState::Body::empty;
    } else {
        state.body = ComprehensionViewState::Body::exercise;
        state.sheet = _sheetState();
        // The subclass renders its material only in the exercise state, not while loading or
        // empty.
        _renderMaterial(*_material);
    }
    _view->render(state);
}
