#pragma once

#include "services/learning/learning_topic.h"
#include "theme/quelm_card.h"

class QLabel;

// One way to learn a topic on its hub: a tinted icon, the title with a check mark once the
// skill is done, what it costs, and a chevron. Tapping it opens the mode.
class LearningModeCard : public QuelmCard {
    Q_OBJECT

public:
    explicit LearningModeCard(LearningSkill skill, QWidget* parent = nullptr);

    LearningSkill skill() const { return _skill; }
    void setDone(bool done);
    bool isDone() const;
    void setCostText(const QString& text);
    QString costText() const;

private:
    LearningSkill _skill;
    QLabel* _check;
    QLabel* _cost;
};
