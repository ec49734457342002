#include "core/async.h"

#include "core/log.h"

#include <exception>

namespace {

QCoro::Task<> awaitAndLog(QCoro::Task<> task, QString logPrefix)
{
    try {
        co_await std::move(task);
    } catch (const std::exception& error) {
        debugLog(logPrefix + QString::fromUtf8(error.what()));
    } catch (...) {
        debugLog(logPrefix + QStringLiteral("unknown error"));
    }
}

} // namespace

void fireAndForget(QCoro::Task<> task, QString logPrefix)
{
    // The wrapper task is eager and keeps running after its handle is dropped here.
    awaitAndLog(std::move(task), std::move(logPrefix));
}
