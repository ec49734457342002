/*
 * Builds the delete-topic confirmation on top of PromptDialog and shows it through the Navigator.
 * The dialog sets a title, a message naming the topic, and two text buttons tied to the declined
 * and accepted outcomes. confirmDeleteLearningTopic pushes the dialog, waits for it to close and
 * converts the outcome with PromptDialog::answerOf.
 */
#include "pages/learning/topics/delete_topic_dialog.h"

#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "theme/quelm_widget_styles.h"

#include <QPushButton>

namespace {

QPushButton* actionButton(const QString& text)
{
    auto* button = new QPushButton(text);
    // With auto-default off, focusing one of these buttons does not make it the default button
    // that Return presses.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

DeleteTopicDialog::DeleteTopicDialog(const QString& topicName, QWidget* parent)
    : PromptDialog(true, parent)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setTitle(texts.deleteTopic());
    addMessage(texts.confirmDeleteTopic(topicName));
    QPushButton* cancel = actionButton(texts.cancel());
    quelmStyleTextButton(*cancel);
    addAction(cancel, Outcome::declined);
    QPushButton* remove = actionButton(texts.deleteButton());
    quelmStyleDangerTextButton(*remove);
    addAction(remove, Outcome::accepted);
}

QCoro::Task<std::optional<bool>> confirmDeleteLearningTopic(QWidget* context, QString topicName)
{
    Navigator* navigator = Navigator::of(context);
    // When no Navigator is found nothing is shown and the answer is nullopt, which is the same
    // answer as a dismissal.
    if (!navigator)
        co_return std::nullopt;
    const auto outcome = co_await navigator->push(new DeleteTopicDialog(topicName));
    co_return PromptDialog::answerOf(outcome);
}
