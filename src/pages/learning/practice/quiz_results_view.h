#pragma once

#include "services/learning/quiz_marking.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The marking of a submitted quiz: a card with the score in a round badge (green from 80,
// amber below) over the count of right answers, then a card per wrong answer with the
// question, both answers and, where the page shows them, the explanation.
class QuizResultsView : public QWidget {
    Q_OBJECT

public:
    static constexpr qint64 goodScore = 80;

    explicit QuizResultsView(bool showsExplanations, QWidget* parent = nullptr);

    void render(const QuizMarking& marking);

    QString scoreText() const;
    QColor scoreColor() const { return _scoreColor; }
    QString countText() const;
    // The texts of each wrong-answer card, line by line.
    QList<QStringList> wrongAnswerLines() const;

private:
    bool _showsExplanations;
    QLabel* _score;
    QColor _scoreColor;
    QLabel* _count;
    QVBoxLayout* _wrongAnswers;
};
