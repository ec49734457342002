#pragma once

#include "services/learning/learning_service.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

class AppContext;
class LearningModeCard;
class QuelmAppBar;
class TopicHeaderCard;
class TopicMoreButton;

// The hub of one topic: progress in the five skills, what each learning mode costs, and the
// modes themselves. Refreshes the topic when it opens and after every mode; a user's own topic
// can be deleted here, which closes the screen with true.
class TopicDetailScreen : public QWidget {
    Q_OBJECT

public:
    TopicDetailScreen(AppContext& context, const LearningTopic& topic, QWidget* parent = nullptr);

    const LearningTopic& topic() const { return _topic; }
    bool isRefreshing() const { return _refreshing; }
    bool isDeleting() const { return _deleting; }
    TopicHeaderCard& header() const { return *_header; }
    // Null while the topic is preset.
    TopicMoreButton* moreButton() const { return _more; }
    LearningModeCard* modeCard(LearningSkill skill) const;

    QCoro::Task<> _refreshProgress();

private:
    void _render();
    void _renderCosts();
    QCoro::Task<> _openMode(LearningSkill skill);
    QCoro::Task<> _deleteTopic();

    AppContext& _context;
    LearningService _service;
    LearningTopic _topic;
    bool _refreshing = false;
    bool _deleting = false;
    QuelmAppBar* _appBar;
    TopicMoreButton* _more = nullptr;
    TopicHeaderCard* _header;
    QList<LearningModeCard*> _modes;
    // Refreshes that overlap: the last one to finish decides the spinner.
    int _refreshesRunning = 0;
};
