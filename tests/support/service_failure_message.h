#pragma once

#include "await_task.h"
#include "services/net/service_failure.h"

// The message of the ServiceFailure a call ends with, or "(no failure)" when it succeeds.
template <typename T> QString serviceFailureMessage(QCoro::Task<T> task)
{
    try {
        awaitTask(std::move(task));
    } catch (const ServiceFailure& failure) {
        return failure.message();
    }
    return QStringLiteral("(no failure)");
}
