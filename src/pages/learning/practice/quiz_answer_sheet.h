#pragma once

#include "pages/learning/practice/quiz_sheet_state.h"

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class QuelmPrimaryButton;
class QuizQuestionCard;
class QuizResultsView;

// The answering half of a comprehension page: the section title, a card per question, the
// submit button and, once submitted, the marking and a button for another exercise.
class QuizAnswerSheet : public QWidget {
    Q_OBJECT

public:
    explicit QuizAnswerSheet(const QuizSheetStyle& style, QWidget* parent = nullptr);

    void render(const QuizSheetState& state);
    const QuizSheetState& state() const { return _state; }

    const QList<QuizQuestionCard*>& questionCards() const { return _cards; }
    QuelmPrimaryButton& submitButton() const { return *_submit; }
    QuelmPrimaryButton& againButton() const { return *_again; }
    QuizResultsView& results() const { return *_results; }
    bool showsQuestionsMissing() const;

signals:
    void answered(qint64 questionId, const QString& answer);
    void answerCleared(qint64 questionId);
    void submitRequested();
    void againRequested();

private:
    void _rebuildQuestions(const QList<QuizSheetState::Question>& questions);

    QuizSheetStyle _style;
    QuizSheetState _state;
    bool _rendered = false;
    QVBoxLayout* _questions;
    QList<QuizQuestionCard*> _cards;
    QLabel* _questionsMissing;
    QuelmPrimaryButton* _submit;
    QuizResultsView* _results;
    QuelmPrimaryButton* _again;
};
