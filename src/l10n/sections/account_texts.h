/*
 * Declares the account form texts as a privately based catalogue section. The inherited
 * constructor takes the language, pick() stays hidden from callers, and each accessor returns one
 * ready string. AppLocalizations gathers this section with the others.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of e-mail sign-in, registration and password reset.
class AccountTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    // E-mail sign-in and registration
    QString welcomeBack() const;
    QString createAnAccount() const;
    QString signInToContinue() const;
    QString createAccountToStartLearning() const;
    QString email() const;
    QString password() const;
    QString nicknameOptional() const;
    QString signIn() const;
    QString createAccount() const;
    QString noAccountRegister() const;
    QString haveAccountSignIn() const;
    QString forgotPassword() const;
    QString signedIn() const;
    QString accountCreated() const;
    QString emailAndPasswordRequired() const;

    // Password reset
    QString resetPasswordTitle() const;
    QString resetPasswordIntro() const;
    QString accountEmail() const;
    QString verificationCode() const;
    // Label of the button that requests the verification code.
    QString sendCode() const;
    QString newPasswordHint() const;
    QString resetPasswordButton() const;
    QString passwordResetDone() const;
    QString passwordTooShort() const;
    QString fillAllRequiredFields() const;
    QString codeSent() const;
    QString enterYourEmail() const;
    // A seconds count shown as a countdown, such as "42s". The number is printed exactly as given.
    QString secondsLeft(int seconds) const;
};
