/*
 * Each constructor stores the message and fixes what() to the class's text form.
 */
#include "services/net/service_failure.h"

ServiceFailure::ServiceFailure(QString message)
    : _message(std::move(message))
{
    // In a base constructor, virtual calls reach only this class's version, so AuthException sets
    // what() again at 429.
    _setWhat(ServiceFailure::textForm());
}

QString ServiceFailure::textForm() const
{
    return QStringLiteral("Exception: ") + _message;
}

InsufficientCreditsException::InsufficientCreditsException(qint64 required, qint64 balance,
                                                           QString message)
    : ServiceFailure(std::move(message))
    , _required(required)
    , _balance(balance)
{
}

AuthException::AuthException(QString message)
    : ServiceFailure(std::move(message))
{
    _setWhat(AuthException::textForm());
}
