/*
 * Runs a vocabulary drill for one topic. All drill state lives in this page and is pushed to
 * VocabLearningView through _render, which rebuilds a VocabViewState from the fields after every
 * change. Loading, generating and answering run as QCoro tasks started with fireAndForget; each
 * one keeps a QPointer to the page and stops after an await if the page is gone. Flashcard mode
 * walks _words in order and stores the current word id, so the position can be restored later.
 * Quiz mode walks a shuffled copy, _quizDeck, builds each question's options lazily, and uses
 * _feedbackGeneration to tie an answer's delayed steps to the question it was given for.
 */
#include "pages/learning/vocab/vocab_learning_page.h"

#include "app/app_context.h"
#include "app/credit_prompt_flow.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/learning/vocab/flashcard_view.h"
#include "pages/learning/vocab/quiz_view.h"
#include "pages/learning/vocab/vocab_learning_view.h"
#include "platform/quiz_cue.h"
#include "platform/tts_config.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/billing/credit_rules.h"
#include "theme/quelm_snack_bar.h"
#include "widgets/credit_prompt.h"

#include <QCoro/QCoroTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

// Speaking rate handed to configureQuelmTts for every word spoken on this page.
constexpr double speechRate = 0.45;
// How long a verdict stays before the quiz moves on; a wrong answer lingers longer, 1500 ms
// against 900 ms, so the correct word can be read.
constexpr auto afterRightAnswer = 900ms;
constexpr auto afterWrongAnswer = 1500ms;
// How long the finished message shows before the page closes itself.
constexpr auto celebrationTime = 1500ms;

// Reads the generated count from a generation reply. A missing or non-numeric field counts as 0,
// which the caller reports as nothing added, and a floating value such as 3.0 is truncated to 3.
qint64 generatedCount(const Json& reply)
{
    const auto found = reply.find("generated");
    if (found == reply.end() || !found->is_number())
        return 0;
    return found->is_number_integer() ? found->get<qint64>() : qint64(found->get<double>());
}

} // namespace

VocabLearningPage::VocabLearningPage(AppContext& context, const LearningTopic& topic, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _contextAlive(&context)
    , _service(context.apiClient())
    , _topic(topic)
    , _cue(new QuizCue(context.audio(), this))
    , _resume(context.preferences())
    , _random(QRandomGenerator::global()->generate())
    , _view(new VocabLearningView(AppLocalizations::of(*this).vocabPageTitle(topic.icon, topic.name)))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view);
    // The page takes the drill's keys itself; a screen reader names it and reads them out.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(AppLocalizations::of(*this).vocabPageTitle(topic.icon, topic.name));
    setAccessibleDescription(AppLocalizations::of(*this).wordDrillKeys());

    FlashcardView& cards = _view->flashcards();
    connect(&cards, &FlashcardView::flipRequested, this, &VocabLearningPage::_flipCard);
    connect(&cards, &FlashcardView::previousRequested, this, &VocabLearningPage::_prevWord);
    connect(&cards, &FlashcardView::nextRequested, this, &VocabLearningPage::_nextWord);
    connect(&cards, &FlashcardView::speakRequested, this, &VocabLearningPage::_speak);
    connect(&cards, &FlashcardView::copyRequested, this, &VocabLearningPage::_copyToClipboard);
    connect(&cards, &FlashcardView::markLearnedRequested, this, [this] {
        fireAndForget(_markLearned(), QStringLiteral("Marking a word learned failed: "));
    });
    // One lambda serves both the flashcard and the quiz more-words buttons, so both go through the
    // same confirmation and charge.
    const auto requestMore = [this] {
        fireAndForget(_requestMoreWords(), QStringLiteral("Asking for more words failed: "));
    };
    connect(&cards, &FlashcardView::moreWordsRequested, this, requestMore);
    connect(&_view->quiz(), &QuizView::moreWordsRequested, this, requestMore);
    connect(&_view->quiz(), &QuizView::optionChosen, this, &VocabLearningPage::selectQuizOption);
    connect(_view, &VocabLearningView::modeSwitchRequested, this, &VocabLearningPage::switchMode);
    connect(_view, &VocabLearningView::loadRequested, this,
            [this] { fireAndForget(_loadWords(), QStringLiteral("Loading words failed: ")); });

    // Sets the speaking rate before anything can be spoken; the first setting is left unset.
    configureQuelmTts(_context.speech(), std::nullopt, speechRate);
    // _loading starts true, so this first render shows the spinner until _loadWords finishes.
    _render();
    setFocus();
    fireAndForget(_loadWords(), QStringLiteral("Loading words failed: "));
    fireAndForget(_cue->prepareSwitch(), QStringLiteral("Preparing the card sound failed: "));
}

VocabLearningPage::~VocabLearningPage()
{
    ++_feedbackGeneration;
    // At shut-down the app context (preferences, speech, audio) can go before the window's pages.
    if (!_contextAlive)
        return;
    // Saves the last recorded word so the flashcard position survives closing the page; nothing is
    // written if no word was ever recorded.
    if (_resumeKey && _resumeWordId)
        _resume.write(*_resumeKey, *_resumeWordId);
    // Releases the cue's sounds and cuts off any word still being spoken when the page goes away.
    _cue->dispose();
    _context.speech().stop();
}

QCoro::Task<> VocabLearningPage::_loadWords()
{
    QPointer self = this;
    _loading = true;
    // Clearing the error first lets a retry from the failure body start from the loading body.
    _error.reset();
    _render();
    try {
        QList<TopicWord> fetched = co_await _service.getWords(_topic.id);
        if (!self)
            co_return;
        _words = std::move(fetched);
        // An empty topic first shows the empty body, then asks whether to generate; if the user
        // declines, the task ends here with the empty body still showing.
        if (_words.isEmpty()) {
            _loading = false;
            _render();
            co_await _generateFirstWords();
            if (!self || _words.isEmpty())
                co_return;
        }
        // Each load reshuffles the quiz deck and drops cached options, then restores the flashcard
        // position against the new list.
        _quizDeck = shuffledWords(_words, _random);
        _quizOptionsIndex.reset();
        _restoreFlashcardIndex();
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        // Failures from the fetch and from first-time generation both land here and turn into the
        // error body's message.
        _error = presentLearningFailure(*this, failure);
    }
    _loading = false;
    _render();
}

QCoro::Task<> VocabLearningPage::_generateFirstWords()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    SystemConfigProvider& config = _context.systemConfigProvider();
    // First-time generation is priced at the configured heavy learning cost.
    const QString cost = creditCostText(*this, int(config.learningCostHeavy()), config.creditDisplayName());
    QPointer self = this;
    const bool confirmed = co_await confirmLearningCharge(this, texts.generateWordListMessage(cost),
                                                          texts.generateWordListTitle());
    if (!self || !confirmed)
        co_return;
    _loading = true;
    _render();
    // A failure here propagates to _loadWords' catch, which shows the error body.
    co_await _service.generateWords(_topic.id);
    if (!self)
        co_return;
    // The balance is refreshed right after the charge, before the words are refetched.
    refreshCreditBalance(*this);
    QList<TopicWord> fetched = co_await _service.getWords(_topic.id);
    if (self)
        _words = std::move(fetched);
}

void VocabLearningPage::_restoreFlashcardIndex()
{
    // An index left from an earlier, longer list is pulled back to 0 before the stored position is
    // tried.
    if (_index >= _words.size())
        _index = 0;
    if (_words.isEmpty())
        return;
    // The resume key combines the signed-in user and the topic, so each user keeps a separate
    // position per topic.
    _resumeKey = VocabResumeStore::key(_context.userProvider().userInfo(), _topic.id);
    const std::optional<qint64> id = _resume.read(*_resumeKey);
    if (!id)
        return;
    // A stored id that is no longer in the list leaves _index as it is and _resumeWordId unset.
    if (const auto index = indexOfWord(_words, *id)) {
        _index = *index;
        _resumeWordId = id;
    }
}

void VocabLearningPage::_noteFlashcardPosition()
{
    // Only flashcard mode records a position; quiz progress is never stored.
    if (_mode != Mode::flashcard || _index < 0 || _index >= _words.size())
        return;
    _resumeWordId = _words[_index].id;
    if (!_resumeKey)
        _resumeKey = VocabResumeStore::key(_context.userProvider().userInfo(), _topic.id);
    // Written on every move, not only in the destructor, so the position survives even when the
    // destructor skips saving.
    _resume.write(*_resumeKey, *_resumeWordId);
}

void VocabLearningPage::_showWordAt(qsizetype index)
{
    _index = index;
    _flipped = false;
    // The cached options belong to the old index, so they are dropped.
    _quizOptionsIndex.reset();
    _noteFlashcardPosition();
    setFocus();
    _render();
    fireAndForget(_cue->playSwitch(), QStringLiteral("Playing the card sound failed: "));
}

void VocabLearningPage::_nextWord()
{
    // Stops at the last word instead of wrapping to the first.
    if (_index + 1 < _words.size())
        _showWordAt(_index + 1);
}

void VocabLearningPage::_prevWord()
{
    // The upper check keeps an index beyond a shrunken list from stepping to a word that doesn't
    // exist.
    if (_index > 0 && _index < _words.size())
        _showWordAt(_index - 1);
}

void VocabLearningPage::_flipCard()
{
    _flipped = !_flipped;
    setFocus();
    _render();
}

QCoro::Task<> VocabLearningPage::_markLearned()
{
    if (_index < 0 || _index >= _words.size())
        co_return;
    // A copy, because _words can be replaced while the server call is awaited.
    const TopicWord word = _words[_index];
    QPointer self = this;
    // An already learned word skips the server call but still advances like a new one.
    if (!word.learned) {
        try {
            co_await _service.markWordLearned(word.id);
        } catch (const std::exception& failure) {
            if (self)
                quelmSnackBar(this, presentLearningFailure(*this, failure), true);
            co_return;
        }
        if (!self)
            co_return;
        _rememberLearned(word.id);
    }
    // With a later word the page advances as if next were pressed; on the last word it renders the
    // learned state, shows the finished message and closes.
    if (_index + 1 < _words.size()) {
        _nextWord();
        co_return;
    }
    _render();
    co_await _closeAfterCelebration(AppLocalizations::of(*this).flashcardsFinished());
}

void VocabLearningPage::_rememberLearned(qint64 wordId)
{
    // The two lists hold separate copies of each word, so the learned flag is set in both; a word
    // learned in the quiz also shows as learned on its flashcard.
    for (QList<TopicWord>* list : {&_words, &_quizDeck}) {
        for (TopicWord& word : *list) {
            if (word.id == wordId)
                word = word.copyWith(true);
        }
    }
}

QCoro::Task<> VocabLearningPage::_closeAfterCelebration(QString message)
{
    quelmSnackBar(this, message, false);
    QPointer self = this;
    // After the pause the page closes only if it still exists and sits inside a navigator.
    co_await QCoro::sleepFor(celebrationTime);
    if (!self)
        co_return;
    if (Navigator* navigator = Navigator::of(this))
        navigator->close(this);
}

void VocabLearningPage::switchMode()
{
    // The flashcard position is recorded before leaving, so switching back returns to it.
    if (_mode == Mode::flashcard)
        _noteFlashcardPosition();
    // Raising the generation stops any answer task still waiting from the quiz being left.
    _clearQuizFeedback();
    _mode = _mode == Mode::flashcard ? Mode::quiz : Mode::flashcard;
    _flipped = false;
    _quizOptionsIndex.reset();
    if (_mode == Mode::quiz) {
        _index = 0;
        // Each entry into quiz mode reshuffles the deck and starts at the first question.
        _quizDeck = shuffledWords(_words, _random);
        fireAndForget(_cue->prepare(), QStringLiteral("Preparing the answer sounds failed: "));
    } else {
        // Back in flashcard mode, the page returns to the last recorded word, or to the first when
        // none was recorded or that word is gone.
        const auto resumed = _resumeWordId ? indexOfWord(_words, *_resumeWordId) : std::nullopt;
        _index = resumed.value_or(0);
    }
    setFocus();
    _render();
}

void VocabLearningPage::_clearQuizFeedback()
{
    ++_feedbackGeneration;
    _selectedOption.reset();
    _selectedCorrect.reset();
}

const QList<TopicWord>& VocabLearningPage::currentQuizOptions()
{
    // Options are cached per _index so that re-renders don't redraw them. With fewer than
    // optionCount words the list stays empty, which the quiz view shows as too few words.
    if (_quizOptionsIndex != _index) {
        _quizOptions.clear();
        if (_index >= 0 && _index < _quizDeck.size() && _words.size() >= QuizView::optionCount)
            _quizOptions = quizOptions(_words, _quizDeck[_index], _random);
        _quizOptionsIndex = _index;
    }
    return _quizOptions;
}

void VocabLearningPage::selectQuizOption(int index)
{
    // Ignored outside quiz mode and while a verdict is showing, so each question takes one answer.
    if (_mode != Mode::quiz || _selectedOption)
        return;
    // Goes through currentQuizOptions so the cache matches _index before _answer indexes
    // _quizOptions.
    const QList<TopicWord>& options = currentQuizOptions();
    if (index < 0 || index >= options.size())
        return;
    fireAndForget(_answer(index), QStringLiteral("Answering a quiz question failed: "));
}

QCoro::Task<> VocabLearningPage::_answer(int index)
{
    // Copied, because _index and the deck can change during the awaits below.
    const TopicWord question = _quizDeck[_index];
    const bool correct = _quizOptions[index].id == question.id;
    // Captures the generation at answer time; any later _clearQuizFeedback raises it and so
    // cancels the steps still pending here.
    const int generation = _feedbackGeneration;
    _selectedOption = index;
    _selectedCorrect = correct;
    _render();
    fireAndForget(_cue->play(correct), QStringLiteral("Playing the answer sound failed: "));

    QPointer self = this;
    // Checked after each await: it becomes false once the page is gone or the feedback was cleared
    // by a mode switch, a failure or the next question.
    const auto stillCurrent = [&] { return self && generation == _feedbackGeneration; };
    // Only a right answer on a word not yet learned calls the server; wrong answers and learned
    // words go straight to the pause.
    if (correct && !question.learned) {
        try {
            co_await _service.markWordLearned(question.id);
        } catch (const std::exception& failure) {
            if (!stillCurrent())
                co_return;
            // A failed save withdraws the verdict, so the same question can be answered again.
            _clearQuizFeedback();
            _render();
            quelmSnackBar(this, presentLearningFailure(*this, failure), true);
            co_return;
        }
        if (!stillCurrent())
            co_return;
        _rememberLearned(question.id);
        _render();
    }
    co_await QCoro::sleepFor(correct ? afterRightAnswer : afterWrongAnswer);
    if (!stillCurrent())
        co_return;
    // With questions left, the next one is shown with fresh options and no verdict; after the last
    // one the page celebrates and closes.
    if (_index + 1 < _quizDeck.size()) {
        ++_index;
        _quizOptionsIndex.reset();
        _clearQuizFeedback();
        setFocus();
        _render();
        co_return;
    }
    co_await _closeAfterCelebration(AppLocalizations::of(*this).quizFinished());
}

QCoro::Task<> VocabLearningPage::_requestMoreWords()
{
    // A batch of 0 from moreWordsBatchSize ends the request without asking, and so does a request
    // that is already running.
    const int batch = moreWordsBatchSize(_words.size());
    if (_generatingMore || batch == 0)
        co_return;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    SystemConfigProvider& config = _context.systemConfigProvider();
    // Without a loaded system config, default CreditRules price the batch.
    const CreditRules rules = config.config() ? config.config()->creditRules : CreditRules{};
    const QString cost = creditCostText(*this, int(wordBatchCost(rules, batch)), config.creditDisplayName());
    QPointer self = this;
    const bool confirmed = co_await confirmLearningCharge(this, texts.moreWordsMessage(batch, cost),
                                                          texts.moreWordsTitle(batch));
    if (!self || !confirmed)
        co_return;
    // Set only after confirmation; it blocks a second request and tells the view to show progress.
    _generatingMore = true;
    _render();
    try {
        const Json reply = co_await _service.generateWords(_topic.id, batch);
        if (!self)
            co_return;
        refreshCreditBalance(*this);
        // The count is read from the generation reply before the list is refetched.
        const qint64 generated = generatedCount(reply);
        const QList<TopicWord> fetched = co_await _service.getWords(_topic.id);
        if (!self)
            co_return;
        // The deck is merged with the refetched list rather than reshuffled, so the quiz keeps its
        // order and the user's place in it.
        _quizDeck = mergeQuizDeck(_quizDeck, fetched);
        _words = fetched;
        const qsizetype length = _mode == Mode::quiz ? _quizDeck.size() : _words.size();
        // Clamps _index to the list the current mode walks; for example, a quiz deck of 10 with
        // _index 12 gives 9.
        _index = length == 0 ? 0 : std::min(_index, length - 1);
        _noteFlashcardPosition();
        // A reply that generated nothing is reported as an error-styled notice that nothing new
        // was added and the charge was refunded.
        if (generated == 0)
            quelmSnackBar(this, texts.noNewWordsRefunded(), true);
        else
            quelmSnackBar(this, texts.wordsAdded(generated, _words.size()), false);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        quelmSnackBar(this, presentLearningFailure(*this, failure), true);
    }
    // Reached after success and after a caught failure, so the button always leaves its busy state
    // while the page exists.
    _generatingMore = false;
    _render();
}

void VocabLearningPage::_speak()
{
    if (_index >= 0 && _index < _words.size())
        speakQuelm(_context.speech(), _words[_index].word);
}

void VocabLearningPage::_copyToClipboard()
{
    if (_index < 0 || _index >= _words.size())
        return;
    const QString word = _words[_index].word;
    _context.clipboard().writeText(word);
    quelmSnackBar(this, AppLocalizations::of(*this).wordCopied(word), false);
}

void VocabLearningPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus();
}

void VocabLearningPage::keyPressEvent(QKeyEvent* event)
{
    // While loading or with no words, keys go to QWidget's default handling untouched.
    if (_loading || _words.isEmpty())
        return QWidget::keyPressEvent(event);
    if (_mode == Mode::flashcard) {
        // Keys the flashcards don't use go on to default handling, so other shortcuts still reach
        // them.
        if (!_handleFlashcardKey(event->key(), event->modifiers()))
            return QWidget::keyPressEvent(event);
        event->accept();
        return;
    }
    // While an answer shows, every key waits with it.
    if (_selectedOption) {
        event->accept();
        return;
    }
    // Keys that map to no option fall through; mapped keys go through selectQuizOption's own
    // checks.
    const std::optional<int> option = _quizOptionForKey(event->key());
    if (!option)
        return QWidget::keyPressEvent(event);
    event->accept();
    selectQuizOption(*option);
}

bool VocabLearningPage::_handleFlashcardKey(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Left:
        _prevWord();
        return true;
    case Qt::Key_Right:
        _nextWord();
        return true;
    case Qt::Key_Space:
        _flipCard();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        fireAndForget(_markLearned(), QStringLiteral("Marking a word learned failed: "));
        return true;
    case Qt::Key_S:
        // Ctrl, Meta or Alt with S is left to other shortcuts; plain S, with or without Shift,
        // speaks the word.
        if (modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
            return false;
        _speak();
        return true;
    default:
        return false;
    }
}

std::optional<int> VocabLearningPage::_quizOptionForKey(int key) const
{
    // The number pad's digits come with the same key codes as the main row's.
    if (key >= Qt::Key_1 && key <= Qt::Key_4)
        return key - Qt::Key_1;
    // Letters A to D mirror 1 to 4: A gives 0 and D gives 3, whatever the case, since Qt reports
    // the same key code for both.
    if (key >= Qt::Key_A && key <= Qt::Key_D)
        return key - Qt::Key_A;
    return std::nullopt;
}

VocabViewState VocabLearningPage::_viewState()
{
    using Body = VocabViewState::Body;
    using Look = VocabViewState::OptionLook;
    VocabViewState state;
    state.quizMode = _mode == Mode::quiz;
    // The order of checks sets precedence: loading over error over empty. quizMode is set before
    // them, so the mode button's label is right in every body.
    if (_loading) {
        state.body = Body::loading;
        return state;
    }
    if (_error) {
        state.body = Body::error;
        state.error = *_error;
        return state;
    }
    if (_words.isEmpty()) {
        state.body = Body::empty;
        return state;
    }
    state.moreWordsBatch = moreWordsBatchSize(_words.size());
    state.generatingMore = _generatingMore;
    // Zero-based; the views add 1 for display.
    state.position = _index;
    if (_mode == Mode::flashcard) {
        state.body = Body::flashcard;
        state.total = _words.size();
        // value() returns a default TopicWord rather than failing when _index is out of range.
        state.word = _words.value(_index);
        state.flipped = _flipped;
        return state;
    }
    state.body = Body::quiz;
    state.total = _quizDeck.size();
    const QList<TopicWord>& options = currentQuizOptions();
    // Too few words leave the state without options, so QuizView shows its too-few-words page.
    if (options.isEmpty())
        return state;
    const TopicWord question = _quizDeck[_index];
    state.question = question.translation;
    state.answer = question.word;
    state.answeredRight = _selectedCorrect;
    for (qsizetype i = 0; i < options.size(); ++i) {
        Look look = Look::open;
        // After an answer, the correct option looks right, the chosen wrong one chosenWrong and
        // the rest muted; for example, choosing option 2 when option 0 is correct gives right,
        // muted, chosenWrong, muted.
        if (_selectedOption) {
            if (options[i].id == question.id)
                look = Look::right;
            else
                look = i == *_selectedOption ? Look::chosenWrong : Look::muted;
        }
        state.options.append({options[i].word, look});
    }
    return state;
}

void VocabLearningPage::_render()
{
    // Called after every change; the view skips the work when the new state equals the last one.
    _view->render(_viewState());
}
