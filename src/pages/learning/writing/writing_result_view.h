#pragma once

#include "services/learning/writing_exercise.h"

#include <QWidget>

class QVBoxLayout;

// The marked essay: the score card, the review's sections and the button to write another.
// Without a review it says so and offers nothing else.
class WritingResultView : public QWidget {
    Q_OBJECT

public:
    explicit WritingResultView(QWidget* parent = nullptr);

    void showResult(const WritingExercise& result, qint64 lightCost);
    // The titles of the sections shown, in order.
    QStringList sectionTitles() const;

signals:
    void newEssayRequested();

private:
    void _clear();
    void _addSections(const Json& feedback);

    QVBoxLayout* _column;
};
