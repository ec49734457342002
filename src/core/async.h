#pragma once

#include <QCoro/QCoroTask>

#include <QString>

// Runs a task nobody awaits. Whatever it throws is caught and logged after `logPrefix`, so a
// background step can never end the program.
void fireAndForget(QCoro::Task<> task, QString logPrefix);
