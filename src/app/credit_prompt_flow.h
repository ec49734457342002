#pragma once

#include <QCoro/QCoroTask>

#include <QString>

#include <exception>

class QWidget;

// The credit prompts as screens run them: each finds the app context of `context`'s window
// for the credit name, the balance and the route to the profile page, so they belong to the
// app wiring.

// Asks before a charge; true only when the user chose to go on.
QCoro::Task<bool> confirmLearningCharge(QWidget* context, QString message, QString title);

// Explains a refusal for lack of credits; "Get credits" opens the profile page. Does not wait.
void showInsufficientCreditsDialog(QWidget& context, qint64 balance, qint64 required);

// The text a screen shows for a failed learning call; a shortage opens the dialog first.
QString presentLearningFailure(QWidget& context, const std::exception& failure);

// Fetches the credit balance again without waiting.
void refreshCreditBalance(QWidget& context);
