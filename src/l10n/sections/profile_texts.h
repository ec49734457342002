#pragma once

#include "l10n/catalogue_section.h"

// The texts of the profile and the credit ledger.
class ProfileTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    // Profile
    QString plansAndUsage() const;
    QString creditHistory() const;
    QString notSignedIn() const;
    QString signOut() const;
    QString creditHistorySubtitle() const;
    QString plansAndUsageSubtitle() const;
    QString balance() const;
    QString plan() const;
    QString expires() const;
    QString noEmailOnAccount() const;
    QString defaultUserName() const;
    QString myCredits(const QString& creditName) const;
    QString creditExplanation(const QString& creditName) const;

    // Credit ledger
    QString noCreditActivity() const;
    QString couldNotLoadCreditHistory(const QString& error) const;
    // "+5 Credits", "-3 Credits": a sign before every amount, zero counting as a gain.
    QString ledgerAmount(qint64 amount, const QString& creditName) const;
};
