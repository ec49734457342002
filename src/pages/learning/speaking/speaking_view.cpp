/*
 * Builds the speaking practice screen and redraws it from a SpeakingViewState. The constructor
 * places four bodies in a QStackedLayout: starting, start error, conversation and result. It also
 * adds a finish action to the app bar that switches between a button and a spinner. render skips a
 * state equal to the last one; otherwise it shows the body the state names and fills it. The
 * conversation body keeps its bubbles across renders and only appends new turns. User actions
 * leave as signals (retry, finish, mode, text, mic press and release, speak) for the page to act
 * on, and the state only changes when the page renders again.
 */
#include "pages/learning/speaking/speaking_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/speaking/composer_field.h"
#include "pages/learning/speaking/conversation_bubble.h"
#include "pages/learning/topics/topic_choice_buttons.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_card.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_screen_frame.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_tab_order.h"
#include "theme/quelm_text_styles.h"
#include "theme/quelm_widget_styles.h"
#include "widgets/credit_prompt.h"
#include "widgets/progress_spinner.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Header height passed to QuelmScreenFrame.
constexpr int headerHeight = 240;
// Share of the view's width a bubble may take; for a 500-pixel-wide view, each bubble is capped at
// 390 pixels.
constexpr double bubbleWidthShare = 0.78;
constexpr int smallSpinner = 18;
constexpr int scoreSize = 28;
constexpr int cloudIconSize = 48;
// Duration of the scroll animation in milliseconds.
constexpr auto scrollTime = 250;
// Opacity of the mic colour at rest; while recording, the colour is used without this opacity.
constexpr double micRestOpacity = 0.6;

QMargins cardPadding()
{
    return {QuelmSpacing::lg, QuelmSpacing::lg, QuelmSpacing::lg, QuelmSpacing::lg};
}

// Takes items from the front until the layout is empty. Deleting a null widget pointer does
// nothing, so spacer items are only freed.
void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// One decimal place, for example 8 → "8.0". A missing score shows as "-".
QString scoreText(const std::optional<double>& score)
{
    return score ? QString::number(*score, 'f', 1) : QStringLiteral("-");
}

// A missing key or a value that is not an array gives an empty list, which addList then skips.
// Each array element is turned into text by jsonTextForm.
QStringList textsOf(const Json& feedback, const char* key)
{
    QStringList texts;
    const auto found = feedback.find(key);
    if (found == feedback.end() || !found->is_array())
        return texts;
    for (const Json& item : *found)
        texts.append(jsonTextForm(item));
    return texts;
}

} // namespace

SpeakingView::SpeakingView(const QString& title, QWidget* parent)
    : QWidget(parent)
    , _finishAction(new QStackedWidget)
    , _finish(new QPushButton)
    , _body(new QStackedLayout)
    , _starting(new QWidget)
{
    _finish->setObjectName(QStringLiteral("finishButton"));
    quelmStyleTextButton(*_finish);
    connect(_finish, &QPushButton::clicked, this, &SpeakingView::finishRequested);
    _finishAction->addWidget(_finish);
    // Index 1 of _finishAction, shown while finishing.
    auto* finishing = new ProgressSpinner(smallSpinner);
    _finishAction->addWidget(finishing);
    // Maximum horizontally and fixed vertically, so the action takes no more room in the app bar
    // than its size hint.
    _finishAction->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    auto* frame = new QuelmScreenFrame(quelmAppBar(title, {_finishAction}), headerHeight);
    auto* stack = new QWidget;
    stack->setLayout(_body);
    frame->setContent(stack);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // The starting body only gets an empty column here; _renderStarting fills and replaces its
    // content.
    auto* startingColumn = new QVBoxLayout(_starting);
    startingColumn->setContentsMargins(0, 0, 0, 0);
    // Added first, so the starting body is the current one until the first render.
    _body->addWidget(_starting);
    _startError = _buildStartError();
    _body->addWidget(_startError);
    _conversation = _buildConversation();
    _body->addWidget(_conversation);
    _result = _buildResult();
    _body->addWidget(_result);
}

QWidget* SpeakingView::_buildStartError()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuelmSpacing::md);
    auto* icon = new QLabel;
    icon->setPixmap(quelmIcon(QuelmIconName::cloudOff, quelmColor(QuelmPalette::muted))
                        .pixmap(cloudIconSize, cloudIconSize));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    _startErrorLabel = quelmLabel(QString(), QuelmTextStyle::bodyMedium);
    _startErrorLabel->setObjectName(QStringLiteral("startError"));
    _startErrorLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(_startErrorLabel);
    _retry = new QuelmPrimaryButton(QString());
    _retry->setObjectName(QStringLiteral("retryStartButton"));
    _retry->setIcon(quelmIcon(QuelmIconName::refresh));
    _retry->setExpand(true);
    connect(_retry, &QAbstractButton::clicked, this, &SpeakingView::retryRequested);
    column->addWidget(_retry);
    auto* card = new QuelmCard(content);
    card->setPadding(cardPadding());

    auto* box = new QWidget;
    auto* outer = new QVBoxLayout(box);
    outer->setContentsMargins(QuelmSpacing::lg, 0, QuelmSpacing::lg, 0);
    // The 1:2 stretches put one third of the spare height above the card and two thirds below it,
    // which lifts the card above the centre.
    outer->addStretch(1);
    outer->addWidget(card);
    outer->addStretch(2);
    return box;
}

QWidget* SpeakingView::_buildConversation()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(QuelmSpacing::lg, QuelmSpacing::xs, QuelmSpacing::lg, QuelmSpacing::md);
    column->setSpacing(QuelmSpacing::sm);

    auto* header = new QWidget;
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(QuelmSpacing::xs);
    _scenarioTitle = quelmLabel(QString(), QuelmTextStyle::titleMedium);
    _scenarioTitle->setWordWrap(true);
    headerColumn->addWidget(_scenarioTitle);
    _scenarioDescription = quelmLabel(QString(), QuelmTextStyle::bodySmall);
    headerColumn->addWidget(_scenarioDescription);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(QuelmSpacing::xs);
    _guided = new LevelChip(texts.guidedMode());
    _guided->setObjectName(QStringLiteral("guidedChip"));
    _free = new LevelChip(texts.freeMode());
    _free->setObjectName(QStringLiteral("freeChip"));
    // Emits the choice, then re-renders the stored state past the equality check. The chips'
    // checked marks thus return to state.guided until the page renders a new mode.
    connect(_guided, &QAbstractButton::clicked, this, [this] {
        emit modeChosen(QStringLiteral("guided"));
        _rendered = false;
        render(_state);
    });
    connect(_free, &QAbstractButton::clicked, this, [this] {
        emit modeChosen(QStringLiteral("free"));
        _rendered = false;
        render(_state);
    });
    chips->addWidget(_guided);
    chips->addWidget(_free);
    chips->addStretch(1);
    _progress = quelmLabel(QString(), QuelmTextStyle::chipLabel);
    _progress->setObjectName(QStringLiteral("turnProgress"));
    chips->addWidget(_progress);
    headerColumn->addLayout(chips);
    auto* headerCard = new QuelmCard(header);
    headerCard->setPadding(cardPadding());
    column->addWidget(headerCard);

    // Index 0 is the waiting label and index 1 the scrolling list; _renderTurns picks between them
    // by whether there are turns.
    _turnsArea = new QStackedWidget;
    QLabel* waiting = quelmLabel(texts.waitingForOpening(), QuelmTextStyle::bodyMedium);
    waiting->setObjectName(QStringLiteral("waitingForOpening"));
    waiting->setAlignment(Qt::AlignCenter);
    _turnsArea->addWidget(waiting);
    auto* list = new QWidget;
    _turnsColumn = new QVBoxLayout(list);
    _turnsColumn->setContentsMargins(0, QuelmSpacing::xs, 0, QuelmSpacing::xs);
    _turnsColumn->setSpacing(QuelmSpacing::sm);
    // The trailing stretch keeps the bubbles at the top; new rows are inserted just before it.
    _turnsColumn->addStretch(1);
    _turnsScroll = quelmScrollArea(list);
    _turnsArea->addWidget(_turnsScroll);
    column->addWidget(_turnsArea, 1);
    _composer = _buildComposer();
    column->addWidget(_composer);
    return box;
}

QWidget* SpeakingView::_buildComposer()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* composer = new QWidget;
    auto* column = new QVBoxLayout(composer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuelmSpacing::xs);
    _turnCost = new LearningCostNote(QString());
    _turnCost->setObjectName(QStringLiteral("turnCostNote"));
    column->addWidget(_turnCost);
    _recordingLine = quelmLabel(texts.recordingReleaseToSend(), QuelmTextStyle::fieldLabel);
    _recordingLine->setObjectName(QStringLiteral("recordingLine"));
    QPalette red = _recordingLine->palette();
    red.setColor(QPalette::WindowText, quelmColor(QuelmPalette::error));
    _recordingLine->setPalette(red);
    _recordingLine->hide();
    column->addWidget(_recordingLine);

    auto* row = new QHBoxLayout;
    row->setSpacing(QuelmSpacing::xs);
    _field = new ComposerField(texts.speakingInputHint());
    _field->setObjectName(QStringLiteral("speakingField"));
    connect(_field, &ComposerField::submitted, this, &SpeakingView::textSubmitted);
    row->addWidget(_field, 1);
    // Index 0 is the send button and index 1 a spinner. The fixed size, equal to an icon button's
    // side, keeps the mic from shifting when they swap.
    _sendSlot = new QStackedWidget;
    _send = new QuelmIconButton(quelmIcon(QuelmIconName::send), texts.sendTurnTip());
    _send->setObjectName(QStringLiteral("sendButton"));
    _send->setColor(quelmColor(QuelmPalette::primary));
    connect(_send, &QAbstractButton::clicked, this, &SpeakingView::textSubmitted);
    _sendSlot->addWidget(_send);
    auto* sending = new QWidget;
    auto* sendingLayout = new QVBoxLayout(sending);
    sendingLayout->setContentsMargins(0, 0, 0, 0);
    sendingLayout->addWidget(new ProgressSpinner(smallSpinner), 0, Qt::AlignCenter);
    _sendSlot->addWidget(sending);
    _sendSlot->setFixedSize(QuelmIconButton::side, QuelmIconButton::side);
    row->addWidget(_sendSlot, 0, Qt::AlignBottom);
    _mic = new QuelmIconButton(quelmIcon(QuelmIconName::mic), texts.holdToSpeakTip());
    _mic->setObjectName(QStringLiteral("micButton"));
    _mic->setColor(quelmColor(QuelmPalette::error, micRestOpacity));
    // pressed and released, not clicked, so the page can record for exactly as long as the button
    // is held.
    connect(_mic, &QAbstractButton::pressed, this, &SpeakingView::micPressed);
    connect(_mic, &QAbstractButton::released, this, &SpeakingView::micReleased);
    row->addWidget(_mic, 0, Qt::AlignBottom);
    column->addLayout(row);
    return composer;
}

QWidget* SpeakingView::_buildResult()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(QuelmSpacing::lg, QuelmSpacing::xs, QuelmSpacing::lg, QuelmSpacing::xl);
    column->setSpacing(QuelmSpacing::md);
    auto* card = new QWidget;
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(QuelmSpacing::sm);
    _score = new QLabel;
    _score->setObjectName(QStringLiteral("speakingScore"));
    _score->setFont(quelmFont(scoreSize, QFont::ExtraBold));
    QPalette scorePalette = _score->palette();
    scorePalette.setColor(QPalette::WindowText, quelmColor(QuelmPalette::heading));
    _score->setPalette(scorePalette);
    cardColumn->addWidget(_score);
    _comment = quelmLabel(QString(), QuelmTextStyle::bodyMedium);
    _comment->setObjectName(QStringLiteral("speakingComment"));
    cardColumn->addWidget(_comment);
    _feedbackColumn = new QVBoxLayout;
    _feedbackColumn->setSpacing(QuelmSpacing::xxs);
    cardColumn->addLayout(_feedbackColumn);
    auto* quelmCard = new QuelmCard(card);
    quelmCard->setPadding(cardPadding());
    column->addWidget(quelmCard);
    _again = new QuelmPrimaryButton(texts.practiseAgain());
    _again->setObjectName(QStringLiteral("practiseAgainButton"));
    _again->setIcon(quelmIcon(QuelmIconName::refresh));
    _again->setExpand(true);
    connect(_again, &QAbstractButton::clicked, this, &SpeakingView::retryRequested);
    column->addWidget(_again);
    column->addStretch(1);
    // The whole result body scrolls, so long feedback lists stay reachable.
    return quelmScrollArea(content);
}

void SpeakingView::render(const SpeakingViewState& state)
{
    // An equal state after a first render skips all work; clearing _rendered forces a redraw.
    if (_rendered && state == _state)
        return;
    _rendered = true;
    _state = state;
    // The finish action appears only with the conversation body.
    _finishAction->setVisible(state.body == SpeakingViewState::Body::conversation);
    switch (state.body) {
    case SpeakingViewState::Body::starting:
        _renderStarting(state);
        _body->setCurrentWidget(_starting);
        break;
    case SpeakingViewState::Body::startError:
        // An empty error message falls back to the generic localized failure text.
        _startErrorLabel->setText(state.startError.isEmpty() ? AppLocalizations::of(*this).speakingStartFailed()
                                                             : state.startError);
        _retry->setText(AppLocalizations::of(*this).retrySpeakingStart(state.lightCost));
        _body->setCurrentWidget(_startError);
        break;
    case SpeakingViewState::Body::conversation:
        _renderConversation(state);
        _body->setCurrentWidget(_conversation);
        break;
    case SpeakingViewState::Body::result:
        _renderResult(state);
        _body->setCurrentWidget(_result);
        break;
    }
}

void SpeakingView::_renderStarting(const SpeakingViewState& state)
{
    const QString message = AppLocalizations::of(*this).preparingScenario();
    // The key joins the message, the cost and the credit name. The loading widget is rebuilt only
    // when one of them changes, for example when the cost goes from 2 to 3.
    const QString key = message + QString::number(state.lightCost) + state.creditName;
    if (_startingContent && key == _startingKey)
        return;
    // Deleting the previous content also removes it from the starting column before the new
    // content is added.
    delete _startingContent;
    _startingKey = key;
    _startingContent = learningCostLoading(*this, int(state.lightCost), message, state.creditName);
    _starting->layout()->addWidget(_startingContent);
}

void SpeakingView::_renderConversation(const SpeakingViewState& state)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Index 1 shows the spinner in place of the finish button while finishing.
    _finishAction->setCurrentIndex(state.finishing ? 1 : 0);
    // With no user turns the button shows a prompt to speak first and stays disabled.
    _finish->setText(state.userTurns > 0 ? texts.finishAndScore(state.heavyCost) : texts.speakOneTurnFirst());
    _finish->setEnabled(!state.finishing && state.userTurns > 0);
    _scenarioTitle->setText(state.scenarioTitle);
    _scenarioDescription->setText(state.scenarioDescription);
    _scenarioDescription->setVisible(!state.scenarioDescription.isEmpty());
    _guided->setChecked(state.guided);
    _free->setChecked(!state.guided);
    _progress->setVisible(state.guided);
    _progress->setText(texts.turnProgress(state.userTurns, state.targetTurns));
    _renderTurns(state.turns);
    _turnCost->setText(texts.turnCost(creditCostText(*this, int(state.turnCost), state.creditName)));
    _recordingLine->setVisible(state.recording);
    // Typing and the send button are disabled while a turn is sending or recording runs. The mic
    // is never disabled here, so its release still reaches the page.
    const bool typing = !state.sending && !state.recording;
    _field->setEnabled(typing);
    _send->setEnabled(typing);
    _sendSlot->setCurrentIndex(state.sending ? 1 : 0);
    _mic->setIcon(quelmIcon(state.recording ? QuelmIconName::micFilled : QuelmIconName::mic));
    _mic->setColor(state.recording ? quelmColor(QuelmPalette::error)
                                   : quelmColor(QuelmPalette::error, micRestOpacity));
}

void SpeakingView::_renderTurns(const QList<SpeakingTurn>& turns)
{
    // New turns only add bubbles; a different conversation starts the list over.
    bool extends = turns.size() >= _bubbles.size();
    for (qsizetype i = 0; extends && i < _bubbles.size(); ++i)
        extends = _bubbles[i]->text() == turns[i].text && _bubbles[i]->isUser() == turns[i].isUser();
    if (!extends) {
        for (ConversationBubble* bubble : std::as_const(_bubbles))
            delete bubble->parentWidget();
        _bubbles.clear();
    }
    for (qsizetype i = _bubbles.size(); i < turns.size(); ++i) {
        auto* bubble = new ConversationBubble(turns[i]);
        connect(bubble, &ConversationBubble::speakRequested, this, &SpeakingView::speakRequested);
        // A row per bubble, so the bubble's wrapped text gets the height its width needs.
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        if (turns[i].isUser())
            rowLayout->addStretch(1);
        rowLayout->addWidget(bubble);
        if (!turns[i].isUser())
            rowLayout->addStretch(1);
        // count() - 1 is the index of the trailing stretch, so each row lands after the existing
        // rows.
        _turnsColumn->insertWidget(_turnsColumn->count() - 1, row);
        _bubbles.append(bubble);
        // Tab stops inside the new row are placed before the composer's, so the keyboard order
        // follows the conversation into the field.
        quelmPlaceBeforeTabStopsOf(quelmTabStopsWithin(row), _composer);
    }
    _fitBubbles();
    // An empty conversation shows the waiting label instead of an empty list.
    _turnsArea->setCurrentIndex(turns.isEmpty() ? 0 : 1);
}

void SpeakingView::_renderResult(const SpeakingViewState& state)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Dereferenced without a check; the page only sets the result body when it has a result.
    const SpeakingSession& result = *state.result;
    _score->setText(texts.speakingScore(scoreText(result.score)));
    const Json feedback = result.aiFeedback.value_or(Json::object());
    // Without an "overall_comment" text, the generic completion message is shown.
    _comment->setText(jsonMemberText(feedback, "overall_comment").value_or(texts.practiceCompleted()));
    // The feedback labels are rebuilt from scratch on each result render.
    clearLayout(_feedbackColumn);
    const auto addList = [&](const QString& heading, const QStringList& items) {
        if (items.isEmpty())
            return;
        _feedbackColumn->addWidget(quelmLabel(heading, QuelmTextStyle::fieldLabel));
        for (const QString& item : items)
            _feedbackColumn->addWidget(quelmLabel(texts.feedbackLine(item), QuelmTextStyle::bodyMedium));
    };
    addList(texts.speakingStrengths(), textsOf(feedback, "strengths"));
    addList(texts.speakingSuggestions(), textsOf(feedback, "suggestions"));
}

void SpeakingView::scrollToEnd()
{
    // Deferred through the event loop, so layout can update the scroll bar's range for newly added
    // rows before the end value is read.
    QTimer::singleShot(0, this, [this] {
        if (!_turnsScroll->isVisible())
            return;
        QScrollBar* bar = _turnsScroll->verticalScrollBar();
        // Parented to the bar and deleted when stopped, so repeated scrolls do not accumulate
        // animations.
        auto* animation = new QPropertyAnimation(bar, "value", bar);
        animation->setDuration(scrollTime);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->setEndValue(bar->maximum());
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

void SpeakingView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Bubble widths follow the view's width, so their caps are recomputed on every resize.
    _fitBubbles();
}

void SpeakingView::_fitBubbles()
{
    const int widest = int(width() * bubbleWidthShare);
    for (ConversationBubble* bubble : std::as_const(_bubbles))
        bubble->setMaximumWidth(widest);
}

QString SpeakingView::progressText() const
{
    // isVisibleTo(_conversation) tests the label's own visibility, whatever body is currently
    // shown.
    return _progress->isVisibleTo(_conversation) ? _progress->text() : QString();
}

bool SpeakingView::isShowingRecordingLine() const
{
    return _recordingLine->isVisibleTo(_conversation);
}

QString SpeakingView::startErrorText() const
{
    return _startErrorLabel->text();
}

QString SpeakingView::resultText() const
{
    QStringList lines{_score->text(), _comment->text()};
    // Every item in _feedbackColumn is a QLabel added by _renderResult, so the cast reads each
    // heading and line in order.
    for (int i = 0; i < _feedbackColumn->count(); ++i)
        lines.append(static_cast<QLabel*>(_feedbackColumn->itemAt(i)->widget())->text());
    return lines.join(QLatin1Char('\n'));
}

QString SpeakingView::busyText() const
{
    // Non-empty only while the starting body is current.
    return _body->currentWidget() == _starting ? AppLocalizations::of(*this).preparingScenario() : QString();
}
