#pragma once

#include "widgets/prompt_dialog.h"

#include <QCoro/QCoroTask>
#include <optional>

// Asks before a topic is deleted with its words, progress and exercises: "取消" declines,
// the red "删除" accepts, a click outside answers nothing.
class DeleteTopicDialog : public PromptDialog {
    Q_OBJECT

public:
    explicit DeleteTopicDialog(const QString& topicName, QWidget* parent = nullptr);
};

// Shows the dialog over `context`'s window: true only when the user chose to delete, false for
// cancel, nothing when the dialog was dismissed.
QCoro::Task<std::optional<bool>> confirmDeleteLearningTopic(QWidget* context, QString topicName);
