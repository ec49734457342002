#pragma once

#include "pages/learning/practice/quiz_sheet_state.h"
#include "theme/quelm_card.h"

#include <QList>

#include <optional>

class QLineEdit;
class QuizOptionTile;

// One comprehension question: its text in bold (after its number when the page numbers them),
// then either a tile per option or a one-line field for a written answer.
class QuizQuestionCard : public QuelmCard {
    Q_OBJECT

public:
    // `number` counts from 1; 0 shows no number.
    QuizQuestionCard(const QuizSheetState::Question& question, int number,
                     const QuizSheetStyle& style, QWidget* parent = nullptr);

    qint64 questionId() const { return _questionId; }
    // Marks the option standing for `answer`; once submitted nothing can be changed.
    void render(const std::optional<QString>& answer, bool submitted);

    const QList<QuizOptionTile*>& tiles() const { return _tiles; }
    // Null for a question answered by an option.
    QLineEdit* field() const { return _field; }

signals:
    // A tile was chosen, or the field holds text that is not blank (as typed).
    void answered(qint64 questionId, const QString& answer);
    // The field was emptied or holds only white space.
    void answerCleared(qint64 questionId);

private:
    void _onFieldEdited(const QString& text);

    qint64 _questionId;
    QList<QString> _keys;
    QList<QuizOptionTile*> _tiles;
    QLineEdit* _field = nullptr;
};
