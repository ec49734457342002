#pragma once

#include "pages/learning/practice/comprehension_kind.h"
#include "pages/learning/practice/comprehension_view_state.h"

#include <QWidget>

class LearningCostNote;
class QLabel;
class QStackedLayout;
class QVBoxLayout;
class QuelmAppBar;
class QuelmIconButton;
class QuizAnswerSheet;

// A comprehension page's widgets: the app bar with its button for a new exercise, and one of
// the loading view, "nothing yet", or the exercise (the cost note, the page's own material and
// the answer sheet).
class ComprehensionView : public QWidget {
    Q_OBJECT

public:
    ComprehensionView(ComprehensionKind kind, const QString& topicIcon, QWidget* parent = nullptr);

    // Puts the page's own material (player, article) above the questions; takes ownership.
    void setMaterialView(QWidget* material);
    void render(const ComprehensionViewState& state);
    const ComprehensionViewState& state() const { return _state; }

    QuelmAppBar& appBar() const { return *_appBar; }
    QuelmIconButton& newExerciseButton() const { return *_newExercise; }
    QuizAnswerSheet& sheet() const { return *_sheet; }
    LearningCostNote& costNote() const { return *_costNote; }
    // The loading view's note: what is being made and what it costs.
    QString loadingText() const;
    QString emptyText() const;

signals:
    void newExerciseRequested();

private:
    void _showLoading(qint64 cost, const QString& creditName);

    ComprehensionTexts _texts;
    ComprehensionViewState _state;
    bool _rendered = false;
    QuelmAppBar* _appBar;
    QuelmIconButton* _newExercise;
    QStackedLayout* _body;
    QVBoxLayout* _loadingSlot;
    QWidget* _loading = nullptr;
    QLabel* _empty;
    QWidget* _exercise;
    LearningCostNote* _costNote;
    QVBoxLayout* _materialSlot;
    QuizAnswerSheet* _sheet;
};
