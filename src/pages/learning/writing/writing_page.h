#pragma once

#include "app/app_context.h"
#include "pages/learning/writing/writing_view_state.h"
#include "services/billing/credit_rules.h"
#include "services/learning/learning_service.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

#include <optional>

class WritingView;

// Writing practice on one topic: the server sets a task (charged at the light rate), the user
// writes an essay while the page tells what marking it will cost at its current length, and
// the server marks it into a scored review. A failed marking keeps the essay and the task.
class WritingPage : public QWidget {
    Q_OBJECT

public:
    WritingPage(AppContext& context, const LearningTopic& topic, QWidget* parent = nullptr);

    WritingView& view() const { return *_view; }
    bool isBusy() const { return _busy; }
    std::optional<qint64> exerciseId() const { return _exerciseId; }
    const std::optional<WritingExercise>& result() const { return _result; }

private:
    QCoro::Task<> _requestTask();
    QCoro::Task<> _submit();
    QCoro::Task<> _newEssay();
    CreditRules _creditRules() const;
    WritingViewState _viewState() const;
    void _render();

    AppContext& _context;
    LearningService _service;
    LearningTopic _topic;
    WritingView* _view;

    std::optional<QString> _prompt;
    QStringList _guidingQuestions;
    QStringList _keyVocabulary;
    std::optional<qint64> _exerciseId;
    std::optional<WritingExercise> _result;
    std::optional<QString> _error;
    bool _markingFailed = false;
    bool _busy = false;
    WritingViewState::Busy _busyWith = WritingViewState::Busy::settingTask;
};
