/*
 * Turns any exception into display text, using a ServiceFailure's own text form when the
 * exception's dynamic type is one.
 */
#include "services/net/failure_text.h"

#include "services/net/service_failure.h"

QString failureTextForm(const std::exception& error)
{
    if (const auto* failure = dynamic_cast<const ServiceFailure*>(&error))
        return failure->textForm();
    return QStringLiteral("Exception: ") + QString::fromUtf8(error.what());
}
