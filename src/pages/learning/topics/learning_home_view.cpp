/*
 * Renders the learn tab's body as a stack of four pages: a spinner, an error with a retry button,
 * an empty state with a create button, and a scrolling column of topic cards. render picks one of
 * them from each LearningHomeState it is given. Cards are rebuilt only when the state's
 * topicsRevision differs from the one last shown. fillList then builds the cards in batches,
 * posting a low-priority MoreCardsEvent after each batch so the window can paint in between. A
 * generation counter stamped on each event lets a request left over from a replaced list be
 * dropped. Clicks leave the view only as signals for its owner to act on.
 */
#include "pages/learning/topics/learning_home_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/topics/topic_card.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_list_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "widgets/progress_spinner.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace {

constexpr int pageMargin = QuelmSpacing::lg;
constexpr int cardGap = QuelmSpacing::sm;
constexpr int stateIconSide = 64;
constexpr double fadedIcon = 0.5;
// Cards built in one turn of the event loop: more than a screenful, so the first frame shows a
// full list whatever its length; the rest follow turn by turn.
constexpr qsizetype cardsPerTurn = 8;
// The window repaints at low priority; the next cards come after it, so the first screenful is
// on screen before the rest is built.
constexpr int afterRepaint = Qt::LowEventPriority - 1;

// Asks for the next cards of the list filled as `generation`.
class MoreCardsEvent : public QEvent {
public:
    // The event type is registered once, on the first call, through a function-local static, so
    // every MoreCardsEvent and the check in customEvent compare against the same id.
    static Type type()
    {
        static const Type registered = Type(registerEventType());
        return registered;
    }

    explicit MoreCardsEvent(int generation)
        : QEvent(type())
        , generation(generation)
    {
    }

    // Holds the _fillGeneration current at posting time; customEvent ignores the event if the list
    // has been refilled since.
    const int generation;
};

// A centred column: a large faded icon, a text and a button.
QWidget* statePage(QuelmIconName icon, QLabel* text, QWidget* button)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    column->setSpacing(QuelmSpacing::md);
    // The stretches above and below the content keep the column vertically centred, whatever the
    // page's height.
    column->addStretch(1);
    auto* picture = new QLabel;
    picture->setPixmap(quelmIcon(icon, quelmColor(QuelmPalette::muted, fadedIcon))
                           .pixmap(QSize(stateIconSide, stateIconSide)));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    text->setAlignment(Qt::AlignCenter);
    // Word wrap lets a long error message break over several lines instead of widening the page.
    text->setWordWrap(true);
    column->addWidget(text);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

} // namespace

LearningHomeView::LearningHomeView(QWidget* parent)
    : QWidget(parent)
    , _pages(new QStackedWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_pages);

    _loadingPage = new QWidget;
    auto* loadingColumn = new QVBoxLayout(_loadingPage);
    loadingColumn->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);
    _errorPage = buildErrorPage();
    _emptyPage = buildEmptyPage();
    _listPage = buildListPage();
    // Pages are added in this order, so the loading page is added first and becomes the one shown
    // at start, matching LearningHomeState's default of loading = true.
    for (QWidget* page : {_loadingPage, _errorPage, _emptyPage, _listPage})
        _pages->addWidget(page);
}

QWidget* LearningHomeView::buildErrorPage()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Kept as a member so render can put each error message into it; it is empty until then.
    _errorText = quelmLabel(QString(), QuelmTextStyle::bodyMedium);
    _errorText->setObjectName(QStringLiteral("errorText"));
    auto* retry = new QuelmPrimaryButton(texts.retry());
    retry->setObjectName(QStringLiteral("retryButton"));
    retry->setIcon(quelmListIcon(QuelmListIcon::refresh));
    connect(retry, &QAbstractButton::clicked, this, &LearningHomeView::retryRequested);
    return statePage(QuelmIconName::error, _errorText, retry);
}

QWidget* LearningHomeView::buildEmptyPage()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* create = new QuelmPrimaryButton(texts.newTopic());
    create->setObjectName(QStringLiteral("createButton"));
    create->setIcon(quelmIcon(QuelmIconName::add));
    connect(create, &QAbstractButton::clicked, this, &LearningHomeView::createRequested);
    return statePage(QuelmIconName::school,
                     quelmLabel(texts.noLearningTopics(), QuelmTextStyle::bodyMedium), create);
}

QWidget* LearningHomeView::buildListPage()
{
    auto* content = new QWidget;
    _cardColumn = new QVBoxLayout(content);
    _cardColumn->setContentsMargins(pageMargin, QuelmSpacing::xs, pageMargin, pageMargin);
    _cardColumn->setSpacing(cardGap);
    // This stretch always stays last, because addCard inserts every card just before it, so a
    // short list sits at the top of the viewport.
    _cardColumn->addStretch(1);
    return quelmScrollArea(content);
}

void LearningHomeView::fillList(const QList<LearningTopic>& topics)
{
    // The old cards are deleted before the new list is taken in, and a deleted widget leaves its
    // layout.
    qDeleteAll(_cards);
    _cards.clear();
    _listedTopics = topics;
    // Bumping the generation turns any MoreCardsEvent still queued for the previous list into a
    // no-op, so only one chain of batches runs per list.
    ++_fillGeneration;
    addPendingCards();
}

void LearningHomeView::addPendingCards()
{
    // With 20 topics, the first call builds cards 0 to 7 (end = min(0 + 8, 20) = 8) and posts an
    // event, the next builds 8 to 15, and the third builds 16 to 19 and posts nothing.
    const qsizetype end = std::min(_cards.size() + cardsPerTurn, _listedTopics.size());
    while (_cards.size() < end)
        addCard(_listedTopics.at(_cards.size()));
    // A list that is empty or already fully built posts no further event, which ends the chain.
    if (_cards.size() == _listedTopics.size())
        return;
    QCoreApplication::postEvent(this, new MoreCardsEvent(_fillGeneration), afterRepaint);
}

void LearningHomeView::customEvent(QEvent* event)
{
    // A stale event would start a second chain over the current list, so only the current
    // generation continues.
    if (event->type() == MoreCardsEvent::type()
        && static_cast<MoreCardsEvent*>(event)->generation == _fillGeneration)
        addPendingCards();
    QWidget::customEvent(event);
}

void LearningHomeView::addCard(const LearningTopic& topic)
{
    auto* card = new TopicCard(topic);
    // Each lambda captures the topic by value, so the signal carries this card's own topic.
    connect(card, &QuelmCard::tapped, this, [this, topic] { emit topicOpened(topic); });
    connect(card, &TopicCard::deleteRequested, this,
            [this, topic] { emit deleteRequested(topic); });
    // Cards built in later turns miss render's marking loop, so each new card takes the current
    // deleting id here.
    card->setDeleting(_deletingId == topic.id);
    // count() - 1 is the index of the trailing stretch, so the card lands just above it.
    _cardColumn->insertWidget(_cardColumn->count() - 1, card);
    _cards.append(card);
}

void LearningHomeView::render(const LearningHomeState& state)
{
    // The order decides the page: loading beats an error, an error beats an empty list, and only
    // then are cards shown.
    if (state.loading) {
        _pages->setCurrentWidget(_loadingPage);
        return;
    }
    if (state.errorText) {
        _errorText->setText(*state.errorText);
        _pages->setCurrentWidget(_errorPage);
        return;
    }
    if (state.topics.isEmpty()) {
        _pages->setCurrentWidget(_emptyPage);
        return;
    }
    // Stored before fillList so that addCard marks the card being deleted as it builds it.
    _deletingId = state.deletingId;
    // _shownRevision starts at -1 and topicsRevision defaults to 0, so the first list always
    // fills; later renders that change only deletingId keep the existing cards.
    if (state.topicsRevision != _shownRevision) {
        fillList(state.topics);
        _shownRevision = state.topicsRevision;
    }
    // Updates the busy mark on the cards that already exist, without rebuilding them.
    for (TopicCard* card : std::as_const(_cards))
        card->setDeleting(_deletingId == card->topic().id);
    _pages->setCurrentWidget(_listPage);
}

QString LearningHomeView::shownPage() const
{
    QWidget* shown = _pages->currentWidget();
    if (shown == _loadingPage)
        return QStringLiteral("loading");
    if (shown == _errorPage)
        return QStringLiteral("error");
    if (shown == _emptyPage)
        return QStringLiteral("empty");
    // Any other current page falls through to "list".
    return QStringLiteral("list");
}
