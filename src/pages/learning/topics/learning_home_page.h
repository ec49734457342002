#pragma once

#include "pages/learning/topics/learning_home_view.h"
#include "services/learning/learning_service.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class AppContext;

// The learn tab: the preset topics and the user's own, each opening its hub; the user's own
// topics can be deleted, and new ones created. Loads when built, after every return from a
// topic or the creation page, on retry, and on refresh (the refresh button or F5).
class LearningHomePage : public QWidget {
    Q_OBJECT

public:
    explicit LearningHomePage(AppContext& context, QWidget* parent = nullptr);

    const LearningHomeState& state() const { return _state; }
    LearningHomeView& view() const { return *_view; }

    QCoro::Task<> _loadTopics();

private:
    void _refresh();
    void _render();
    QCoro::Task<> _openTopic(LearningTopic topic);
    QCoro::Task<> _openCreation();
    QCoro::Task<> _deleteTopic(LearningTopic topic);

    AppContext& _context;
    LearningService _service;
    LearningHomeState _state;
    LearningHomeView* _view;
};
