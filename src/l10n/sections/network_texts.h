#pragma once

#include "l10n/catalogue_section.h"

// The texts of failures met on the way to the server and back.
class NetworkTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString connectingTimedOut() const;
    QString sendingTimedOut() const;
    QString answerTimedOut() const;
    QString networkError(const QString& detail) const;
    // A failed request whose answer carries no message of its own.
    QString requestFailedWithoutMessage() const;
    QString unexpectedResponseFormat() const;
};
