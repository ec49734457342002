#pragma once

#include "theme/quelm_card.h"

#include <QStringList>

#include <optional>

class FlowLayout;
class QLabel;
class QVBoxLayout;

// The task of a writing exercise: the prompt, the questions that guide the essay and the key
// vocabulary as tags.
class WritingTaskCard : public QuelmCard {
    Q_OBJECT

public:
    explicit WritingTaskCard(QWidget* parent = nullptr);

    void showTask(const std::optional<QString>& prompt, const QStringList& guidingQuestions,
                  const QStringList& keyVocabulary);
    QString promptText() const;
    QStringList guidanceLines() const;
    QStringList vocabularyTags() const;

private:
    QLabel* _prompt;
    QLabel* _guidanceTitle;
    QVBoxLayout* _guidance;
    QLabel* _vocabularyTitle;
    QWidget* _vocabulary;
    FlowLayout* _tags;
};
