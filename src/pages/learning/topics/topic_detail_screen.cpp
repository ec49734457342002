/*
 * Builds the hub for one topic: an app bar, a header card, a cost note, and one LearningModeCard
 * for each skill, all kept in step with the topic held in _topic. _render redraws everything that
 * depends on the topic and on the refreshing and deleting flags. _renderCosts fills the cost lines
 * from the system config and runs again whenever that config changes. The topic is fetched again
 * when the screen opens and each time a pushed mode returns. Deletion asks for confirmation, calls
 * the service, and closes the screen with true. Every coroutine checks a QPointer after each
 * await, because the screen can be destroyed while a coroutine waits.
 */
#include "pages/learning/topics/topic_detail_screen.h"

#include "app/app_context.h"
#include "app/credit_prompt_flow.h"
#include "app/routes.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/delete_topic_dialog.h"
#include "pages/learning/topics/learning_mode_card.h"
#include "pages/learning/topics/topic_header_card.h"
#include "pages/learning/topics/topic_more_button.h"
#include "providers/system_config_provider.h"
#include "services/learning/topic_responses.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_section_title.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_spacing.h"
#include "widgets/credit_prompt.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int pageMargin = QuelmSpacing::lg;
constexpr int cardGap = QuelmSpacing::sm;

} // namespace

TopicDetailScreen::TopicDetailScreen(AppContext& context, const LearningTopic& topic,
                                     QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _service(context.apiClient())
    , _topic(topic)
    , _appBar(quelmAppBar(topic.name))
    , _header(new TopicHeaderCard)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_appBar);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(pageMargin, QuelmSpacing::xs, pageMargin, pageMargin);
    column->setSpacing(cardGap);
    column->addWidget(_header);
    column->addSpacing(QuelmSpacing::xs);
    column->addWidget(
        new QuelmSectionTitle(texts.chooseLearningMode(), QMargins(QuelmSpacing::xxs, 0, 0, 0)));
    auto* note = new LearningCostNote(QString());
    note->setObjectName(QStringLiteral("chargedModesNote"));
    column->addWidget(note);
    // The cards are appended in allLearningSkills order, which modeCard relies on when it indexes
    // _modes by the enum value.
    for (const LearningSkill skill : allLearningSkills) {
        auto* card = new LearningModeCard(skill);
        connect(card, &QuelmCard::tapped, this, [this, skill] {
            fireAndForget(_openMode(skill), QStringLiteral("Opening a learning mode failed: "));
        });
        column->addWidget(card);
        _modes.append(card);
    }
    column->addStretch(1);

    layout->addWidget(quelmScrollArea(content), 1);

    SystemConfigProvider& config = _context.systemConfigProvider();
    // The note is rebuilt from the current credit name each time, so the changed handler below can
    // reuse it.
    const auto noteText = [this, &config] {
        return AppLocalizations::of(*this).chargedModesNote(config.creditDisplayName());
    };
    note->setText(noteText());
    // A config change can rename the credit or change prices, so both the note and every cost line
    // are redrawn.
    connect(&config, &SystemConfigProvider::changed, this, [this, note, noteText] {
        note->setText(noteText());
        _renderCosts();
    });
    _render();
    _renderCosts();
    // The first render shows the topic as it was passed in; the refresh then fetches its detail
    // and merges it in.
    fireAndForget(_refreshProgress(), QStringLiteral("Refreshing a topic failed: "));
}

LearningModeCard* TopicDetailScreen::modeCard(LearningSkill skill) const
{
    // This index is correct only while allLearningSkills lists the skills in the enum's order.
    return _modes[qsizetype(skill)];
}

void TopicDetailScreen::_render()
{
    _appBar->setTitle(_topic.name);
    // The more button follows isPreset, which a merged refresh can change: it is added the first
    // time the topic is the user's own and taken away if the topic turns preset.
    if (!_topic.isPreset && !_more) {
        _more = new TopicMoreButton;
        connect(_more, &TopicMoreButton::deleteRequested, this, [this] {
            fireAndForget(_deleteTopic(), QStringLiteral("Deleting a topic failed: "));
        });
        _appBar->setActions({_more});
    } else if (_topic.isPreset && _more) {
        _appBar->setActions({});
        _more = nullptr;
    }
    if (_more)
        _more->setBusy(_deleting);
    _header->showTopic(_topic, _refreshing);
    for (LearningModeCard* card : std::as_const(_modes))
        card->setDone(_topic.userProgress && _topic.userProgress->isSkillDone(card->skill()));
}

void TopicDetailScreen::_renderCosts()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    SystemConfigProvider& config = _context.systemConfigProvider();
    // Before the config has loaded, default CreditRules are used.
    const CreditRules rules = config.config() ? config.config()->creditRules : CreditRules{};
    const QString creditName = config.creditDisplayName();
    const auto cost = [&](qint64 amount) { return creditCostText(*this, int(amount), creditName); };
    const QString light = cost(config.learningCostLight());
    const QString heavy = cost(config.learningCostHeavy());
    const QString passage = cost(rules.learningCostPassage);
    modeCard(LearningSkill::vocabulary)->setCostText(texts.vocabularyModeCost(heavy));
    modeCard(LearningSkill::writing)
        ->setCostText(
            texts.writingModeCost(light, rules.learningCostEssayShort, rules.learningCostEssayMax));
    modeCard(LearningSkill::reading)->setCostText(texts.readingModeCost(passage));
    modeCard(LearningSkill::listening)->setCostText(texts.listeningModeCost(passage));
    modeCard(LearningSkill::speaking)
        ->setCostText(texts.speakingModeCost(light, cost(rules.learningCostTurn), heavy));
}

QCoro::Task<> TopicDetailScreen::_refreshProgress()
{
    // The counter copes with overlap. If the opening refresh is still running when a mode returns,
    // the counter reaches 2; the first to finish takes it to 1 and the spinner stays, and the
    // second takes it to 0 and turns it off.
    _refreshing = true;
    ++_refreshesRunning;
    _render();
    QPointer self = this;
    try {
        const Json detail = co_await _service.getTopicDetail(_topic.id);
        // The screen may have been closed during the request, so members are touched only after
        // this check.
        if (!self)
            co_return;
        _topic = mergeTopicDetail(_topic, detail);
    } catch (const std::exception&) {
        // A failed refresh keeps the topic as it was, without a word.
        if (!self)
            co_return;
    }
    if (--_refreshesRunning == 0)
        _refreshing = false;
    _render();
}

QCoro::Task<> TopicDetailScreen::_openMode(LearningSkill skill)
{
    Navigator* navigator = Navigator::of(this);
    // Without a navigator the tap does nothing.
    if (!navigator)
        co_return;
    QPointer self = this;
    // Waits until the mode page is closed, then refreshes so the done marks reflect what was just
    // learned.
    co_await navigator->push(Routes::learningMode(_context, skill, _topic));
    if (!self)
        co_return;
    co_await _refreshProgress();
}

QCoro::Task<> TopicDetailScreen::_deleteTopic()
{
    QPointer self = this;
    const std::optional<bool> confirmed = co_await confirmDeleteLearningTopic(this, _topic.name);
    // The dialog can return nullopt when dismissed, or false; only an explicit true goes on.
    if (!self || confirmed != true)
        co_return;
    // The busy state shows on the more button while the request runs.
    _deleting = true;
    _render();
    try {
        co_await _service.deleteTopic(_topic.id);
        if (!self)
            co_return;
        if (Navigator* navigator = Navigator::of(this))
            navigator->close(this, true);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        // On failure the busy state is cleared, the screen stays open, and the error is shown in a
        // snack bar.
        _deleting = false;
        _render();
        quelmSnackBar(this, presentLearningFailure(*this, failure), true);
    }
}
