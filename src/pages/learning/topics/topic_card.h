#pragma once

#include "services/learning/learning_topic.h"
#include "theme/quelm_card.h"

class TopicMoreButton;

// One topic in the list: its emoji, name, description, level, what is still to do and how far
// the user has come. Tapping it opens the topic; the user's own topics carry a menu to delete.
class TopicCard : public QuelmCard {
    Q_OBJECT

public:
    explicit TopicCard(const LearningTopic& topic, QWidget* parent = nullptr);

    const LearningTopic& topic() const { return _topic; }
    // Null for a preset topic.
    TopicMoreButton* moreButton() const { return _more; }
    void setDeleting(bool deleting);

signals:
    void deleteRequested();

private:
    QWidget* buildTitleRow();
    QWidget* buildStatusRow();
    QWidget* buildProgressRows();

    LearningTopic _topic;
    TopicMoreButton* _more = nullptr;
};

// The status line of a topic: "已完成 ✓", the skills still to do, or nothing.
QString topicStatusText(const QWidget& context, const LearningTopic& topic);
