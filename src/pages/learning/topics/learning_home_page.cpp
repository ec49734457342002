/*
 * Runs the learning home screen. It keeps a state value, changes it in its coroutines and passes
 * the whole value to LearningHomeView::render through _render after each change. Topics load at
 * construction and reload on F5, on the refresh button and on the view's retry. Opening a topic or
 * the creation page pushes a screen through the Navigator and reloads the list once that screen
 * closes. Deleting asks for confirmation first, marks the topic while the request runs and then
 * removes it from the list locally.
 */
#include "pages/learning/topics/learning_home_page.h"

#include "app/app_context.h"
#include "app/credit_prompt_flow.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/create_topic_page.h"
#include "pages/learning/topics/delete_topic_dialog.h"
#include "pages/learning/topics/topic_detail_screen.h"
#include "services/net/failure_text.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_list_icons.h"
#include "theme/quelm_snack_bar.h"
#include "widgets/credit_prompt.h"

#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

LearningHomePage::LearningHomePage(AppContext& context, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _service(context.apiClient())
    , _view(new LearningHomeView)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* refresh = new QuelmIconButton(quelmListIcon(QuelmListIcon::refresh), texts.refresh());
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* create = new QuelmIconButton(quelmIcon(QuelmIconName::add), texts.newTopic());
    create->setObjectName(QStringLiteral("newTopicButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(quelmAppBar(texts.englishLearning(), {refresh, create}));
    layout->addWidget(_view, 1);

    connect(refresh, &QAbstractButton::clicked, this, &LearningHomePage::_refresh);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &LearningHomePage::_refresh);
    const auto openCreation = [this] {
        fireAndForget(_openCreation(), QStringLiteral("Opening topic creation failed: "));
    };
    connect(create, &QAbstractButton::clicked, this, openCreation);
    connect(_view, &LearningHomeView::createRequested, this, openCreation);
    connect(_view, &LearningHomeView::retryRequested, this, &LearningHomePage::_refresh);
    connect(_view, &LearningHomeView::topicOpened, this, [this](const LearningTopic& topic) {
        fireAndForget(_openTopic(topic), QStringLiteral("Opening a topic failed: "));
    });
    connect(_view, &LearningHomeView::deleteRequested, this, [this](const LearningTopic& topic) {
        fireAndForget(_deleteTopic(topic), QStringLiteral("Deleting a topic failed: "));
    });

    // The first render happens before the load starts, so the view shows the initial state before
    // anything is awaited.
    _render();
    fireAndForget(_loadTopics(), QStringLiteral("Loading topics failed: "));
}

void LearningHomePage::_render()
{
    _view->render(_state);
}

// Like pulling the list down: only once a load has ended.
void LearningHomePage::_refresh()
{
    if (!_state.loading)
        fireAndForget(_loadTopics(), QStringLiteral("Loading topics failed: "));
}

QCoro::Task<> LearningHomePage::_loadTopics()
{
    // The loading flag is set and the old error cleared before the await, so the view shows a load
    // in progress and _refresh ignores repeats until it ends.
    _state.loading = true;
    _state.errorText.reset();
    _render();
    QPointer self = this;
    try {
        QList<LearningTopic> topics = co_await _service.getTopics();
        if (!self)
            co_return;
        _state.topics = std::move(topics);
        // The revision is bumped whenever the list is replaced or edited here, and it reaches the
        // view together with the list.
        ++_state.topicsRevision;
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        // A failure keeps the previous topics and only sets the error text.
        _state.errorText = learningFailureText(failureTextForm(failure));
    }
    // Reached on success and on failure; only a destroyed page skips it.
    _state.loading = false;
    _render();
}

QCoro::Task<> LearningHomePage::_openTopic(LearningTopic topic)
{
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        co_return;
    QPointer self = this;
    // Waits until the detail screen closes, then reloads the list whatever happened on that
    // screen.
    co_await navigator->push(new TopicDetailScreen(_context, topic));
    if (!self)
        co_return;
    co_await _loadTopics();
}

QCoro::Task<> LearningHomePage::_openCreation()
{
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        co_return;
    QPointer self = this;
    // The creation page closes with a LearningTopic on success and with nothing when left, and
    // canConvert tells these two cases apart.
    const QVariant result = co_await navigator->push(new CreateTopicPage(_context));
    if (!self)
        co_return;
    co_await _loadTopics();
    // The list is reloaded even when nothing was created. self is checked again because that
    // reload also awaits.
    if (!self || !result.canConvert<LearningTopic>())
        co_return;
    LearningTopic created = result.value<LearningTopic>();
    // The copy from the fresh list is preferred. If the reload failed or the id is not listed, the
    // topic returned by the creation page is opened instead.
    for (const LearningTopic& listed : std::as_const(_state.topics)) {
        if (listed.id == created.id) {
            created = listed;
            break;
        }
    }
    co_await _openTopic(created);
}

QCoro::Task<> LearningHomePage::_deleteTopic(LearningTopic topic)
{
    QPointer self = this;
    const std::optional<bool> confirmed = co_await confirmDeleteLearningTopic(this, topic.name);
    // Only an explicit yes continues; cancel (false) and dismissal (nullopt) both stop here.
    if (!self || confirmed != true)
        co_return;
    // Marks the topic being deleted for the view; the mark is cleared on both success and failure.
    _state.deletingId = topic.id;
    _render();
    try {
        co_await _service.deleteTopic(topic.id);
        if (!self)
            co_return;
        // The topic is removed locally rather than by reloading, and every listed entry with that
        // id goes.
        _state.topics.removeIf([&](const LearningTopic& listed) { return listed.id == topic.id; });
        ++_state.topicsRevision;
        _state.deletingId.reset();
        _render();
        quelmSnackBar(this, AppLocalizations::of(*this).topicDeleted(topic.name));
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        _state.deletingId.reset();
        _render();
        quelmSnackBar(this, presentLearningFailure(*this, failure), true);
    }
}
