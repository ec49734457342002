#pragma once

#include "services/learning/learning_topic.h"
#include "theme/quelm_card.h"

#include <QList>

class ElidedLabel;
class ProgressSpinner;
class QLabel;
class TopicEmojiTile;

// The top of a topic's hub: its emoji, name and description, how far the user has come, and
// a checklist of the five skills; a small spinner while the topic is being refreshed.
class TopicHeaderCard : public QuelmCard {
    Q_OBJECT

public:
    explicit TopicHeaderCard(QWidget* parent = nullptr);

    void showTopic(const LearningTopic& topic, bool refreshing);
    QString progressText() const;
    bool isSkillChecked(LearningSkill skill) const;
    bool isSpinning() const;

private:
    TopicEmojiTile* _emoji;
    QLabel* _name;
    QLabel* _description;
    ProgressSpinner* _spinner;
    QLabel* _progress;
    QList<class SkillChip*> _skillChips;
};
