#pragma once

#include "l10n/catalogue_section.h"

// The texts of the sign-in service: its failures, the server's known messages in the
// interface's words, and the credential store.
class AuthTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString signInFailed() const;
    QString registrationFailed() const;
    QString resetCodeFailed() const;
    QString passwordResetFailed() const;
    QString wrongPassword() const;
    QString unknownAccount() const;
    QString validEmailRequired() const;
    QString tooManyRequests() const;
    QString invalidOrExpiredCode() const;
    QString passwordTooShortForServer() const;
    QString emailAlreadyRegistered() const;
    QString credentialStoreUnavailable(const QString& detail) const;
};
