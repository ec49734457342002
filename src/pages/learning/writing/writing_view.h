#pragma once

#include "pages/learning/writing/writing_view_state.h"

#include <QWidget>

class EssayEditor;
class LearningCostNote;
class QLabel;
class QStackedLayout;
class QuelmButton;
class QuelmCard;
class WritingResultView;
class WritingTaskCard;

// The writing page's widgets: the app bar over the header band, and one of the charged
// loading view, the failed task with a retry, the editor (task, essay, cost, submit) or the
// marked essay.
class WritingView : public QWidget {
    Q_OBJECT

public:
    explicit WritingView(const QString& title, QWidget* parent = nullptr);

    void render(const WritingViewState& state);
    const WritingViewState& state() const { return _state; }

    EssayEditor& essay() const { return *_essay; }
    QuelmButton& submitButton() const { return *_submit; }
    LearningCostNote& costNote() const { return *_cost; }
    WritingTaskCard& taskCard() const { return *_task; }
    WritingResultView& resultView() const { return *_result; }
    QString errorText() const;
    // The failure shown above the editor; empty when none is shown.
    QString markingErrorText() const;
    // The text of the loading view shown now; empty when none is.
    QString busyText() const;

signals:
    void retryRequested();
    void submitRequested();
    void newEssayRequested();

private:
    QWidget* _buildError();
    QWidget* _buildEditor();
    void _renderBusy(const WritingViewState& state);
    void _renderEditor(const WritingViewState& previous, const WritingViewState& state);

    WritingViewState _state;
    bool _rendered = false;
    bool _editorRendered = false;
    QStackedLayout* _body;
    QWidget* _busy;
    QWidget* _busyContent = nullptr;
    QLabel* _errorLabel;
    QuelmButton* _retry;
    QWidget* _error;
    QWidget* _editor;
    QuelmCard* _markingError;
    QLabel* _markingErrorLabel;
    WritingTaskCard* _task;
    EssayEditor* _essay;
    LearningCostNote* _cost;
    QuelmButton* _submit;
    WritingResultView* _result;
};
