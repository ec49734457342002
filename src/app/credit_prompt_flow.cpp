/*
 * Runs the credit prompts on the navigator of the widget's window: each dialog is pushed, awaited,
 * and its outcome turned into a bool or a follow-up route. The shortage dialog runs as a detached
 * coroutine started through fireAndForget, with a log prefix for failures, so its callers never
 * wait on it. presentLearningFailure picks the text for a failure by its dynamic type and, for a
 * shortage, also opens that dialog.
 */
#include "app/credit_prompt_flow.h"

#include "app/app_context.h"
#include "navigation/navigator.h"
#include "core/async.h"
#include "app/routes.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/net/service_failure.h"
#include "widgets/credit_prompt.h"

#include <QPointer>

namespace {

QString creditName(const QWidget& context)
{
    return AppContext::of(context).systemConfigProvider().creditDisplayName();
}

// The widget is held as a QPointer because this coroutine runs on after the call that started it,
// and the window may close while the dialog is open.
QCoro::Task<> runInsufficientCreditsDialog(QPointer<QWidget> context, qint64 balance,
                                           qint64 required)
{
    Navigator* navigator = Navigator::of(context);
    if (!navigator)
        co_return;
    QPointer guard = navigator;
    const QVariant result = co_await navigator->push(new InsufficientCreditsDialog(
        int(balance), int(required), creditName(*context)));
    // After the await the navigator and the widget may both be gone; both are checked before
    // either is used, so the profile route never opens on a destroyed window.
    if (!guard || !context)
        co_return;
    if (PromptDialog::outcomeOf(result) == PromptDialog::Outcome::accepted)
        guard->open(Routes::profile(AppContext::of(*context)));
}

} // namespace

QCoro::Task<bool> confirmLearningCharge(QWidget* context, QString message, QString title)
{
    Navigator* navigator = Navigator::of(context);
    // Without a navigator no dialog can be asked, so the answer is false, the same as a refusal.
    if (!navigator)
        co_return false;
    const QVariant result = co_await navigator->push(new ConfirmChargeDialog(title, message));
    co_return PromptDialog::outcomeOf(result) == PromptDialog::Outcome::accepted;
}

void showInsufficientCreditsDialog(QWidget& context, qint64 balance, qint64 required)
{
    fireAndForget(runInsufficientCreditsDialog(&context, balance, required),
                  QStringLiteral("Insufficient credits dialog failed: "));
}

QString presentLearningFailure(QWidget& context, const std::exception& failure)
{
    // A shortage starts the dialog, which shows the balance and the amount required, and returns
    // only the short title for the screen itself.
    if (const auto* shortage = dynamic_cast<const InsufficientCreditsException*>(&failure)) {
        showInsufficientCreditsDialog(context, shortage->balance(), shortage->required());
        return insufficientCreditsTitle(context, creditName(context));
    }
    if (const auto* serviceFailure = dynamic_cast<const ServiceFailure*>(&failure))
        return learningFailureText(serviceFailure->textForm());
    // Any other exception falls back to its what() text, read as UTF-8.
    return learningFailureText(QString::fromUtf8(failure.what()));
}

void refreshCreditBalance(QWidget& context)
{
    fireAndForget(AppContext::of(context).userProvider().fetchCreditInfo(),
                  QStringLiteral("Credit refresh failed: "));
}
