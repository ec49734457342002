#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QString>

// One change of the user's credit balance.
struct CreditLedgerItem {
    qint64 id = 0;
    // Positive adds credits, negative spends them.
    qint64 amount = 0;
    QString transactionType;
    QString description;
    // The epoch start when the server sent no readable time.
    QDateTime createdAt;

    // Throws JsonFieldError when `id` or `amount` is not an integer.
    static CreditLedgerItem fromJson(const Json& object);
};
