#pragma once

#include "pages/learning/vocab/vocab_view_state.h"

#include <QWidget>

enum class QuelmIconName;
class FlashcardView;
class QLabel;
class QPushButton;
class QStackedLayout;
class QuelmAppBar;
class QuizView;

// The word-learning page's widgets: the app bar with the mode switch, and one of loading,
// the failure with a retry, no words with a generate button, the flashcards or the quiz.
class VocabLearningView : public QWidget {
    Q_OBJECT

public:
    explicit VocabLearningView(const QString& title, QWidget* parent = nullptr);

    void render(const VocabViewState& state);
    const VocabViewState& state() const { return _state; }

    FlashcardView& flashcards() const { return *_flashcards; }
    QuizView& quiz() const { return *_quiz; }
    QPushButton& modeButton() const { return *_modeButton; }
    QString errorText() const;

signals:
    void modeSwitchRequested();
    // Retry after a failure, or generate when there are no words.
    void loadRequested();

private:
    QWidget* buildMessage(QLabel*& label, const QString& buttonText, QuelmIconName icon, const char* name);

    VocabViewState _state;
    bool _rendered = false;
    QuelmAppBar* _appBar;
    QPushButton* _modeButton;
    QStackedLayout* _body;
    QWidget* _loading;
    QWidget* _failure;
    QLabel* _errorLabel;
    QWidget* _empty;
    FlashcardView* _flashcards;
    QuizView* _quiz;
};
