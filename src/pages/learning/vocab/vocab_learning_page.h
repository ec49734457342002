#pragma once

#include "app/app_context.h"
#include "pages/learning/vocab/vocab_view_state.h"
#include "services/learning/learning_service.h"
#include "services/learning/word_drill.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <QWidget>

#include <optional>

class QuizCue;
class VocabLearningView;

// Drills one topic's words: flashcards (flip, previous, next, mark learned, speak, copy) and a
// four-option quiz, both fully usable from the keyboard. Generates the first words of an empty
// topic and further batches up to 200 after asking, and resumes the flashcards per user and
// topic at the word last shown.
class VocabLearningPage : public QWidget {
    Q_OBJECT

public:
    enum class Mode { flashcard, quiz };

    VocabLearningPage(AppContext& context, const LearningTopic& topic, QWidget* parent = nullptr);
    ~VocabLearningPage() override;

    VocabLearningView& view() const { return *_view; }
    Mode mode() const { return _mode; }
    bool isLoading() const { return _loading; }
    const QList<TopicWord>& words() const { return _words; }
    const QList<TopicWord>& quizDeck() const { return _quizDeck; }
    qsizetype position() const { return _index; }
    // The options of the current question, made on first use.
    const QList<TopicWord>& currentQuizOptions();

    void switchMode();
    void selectQuizOption(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The page holds the keyboard from the start, so every key binding works at once.
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> _loadWords();
    QCoro::Task<> _generateFirstWords();
    void _restoreFlashcardIndex();
    void _noteFlashcardPosition();
    void _showWordAt(qsizetype index);
    void _nextWord();
    void _prevWord();
    void _flipCard();
    QCoro::Task<> _markLearned();
    void _rememberLearned(qint64 wordId);
    void _clearQuizFeedback();
    QCoro::Task<> _answer(int index);
    QCoro::Task<> _closeAfterCelebration(QString message);
    QCoro::Task<> _requestMoreWords();
    void _speak();
    void _copyToClipboard();
    bool _handleFlashcardKey(int key, Qt::KeyboardModifiers modifiers);
    std::optional<int> _quizOptionForKey(int key) const;
    VocabViewState _viewState();
    void _render();

    AppContext& _context;
    QPointer<AppContext> _contextAlive;
    LearningService _service;
    LearningTopic _topic;
    QuizCue* _cue;
    VocabResumeStore _resume;
    QRandomGenerator _random;
    VocabLearningView* _view;

    QList<TopicWord> _words;
    QList<TopicWord> _quizDeck;
    qsizetype _index = 0;
    bool _flipped = false;
    Mode _mode = Mode::flashcard;
    bool _loading = true;
    std::optional<QString> _error;
    QList<TopicWord> _quizOptions;
    std::optional<qsizetype> _quizOptionsIndex;
    bool _generatingMore = false;
    std::optional<int> _selectedOption;
    std::optional<bool> _selectedCorrect;
    // Raised whenever the quiz feedback is cleared or the page closes: the waits and replies of
    // an earlier answer see the change and do nothing.
    int _feedbackGeneration = 0;
    std::optional<QString> _resumeKey;
    std::optional<qint64> _resumeWordId;
};
