/*
 * Declares the billing page texts as a privately based catalogue section whose accessors take the
 * counts and credit name from the caller. The credit rules header supplies the CreditRules type
 * that learningUsage reads its costs from.
 */
#pragma once

#include "l10n/catalogue_section.h"
#include "services/billing/credit_rules.h"

// The texts of the plans and checkout page.
class BillingTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString contactSupport() const;
    QString howBillingWorks() const;
    QString plans() const;
    QString freePlan() const;
    QString howToBuy() const;
    QString payPalInstructions() const;
    QString addSupportOnWeChat() const;
    QString weChatId(const QString& id) const;
    QString usage() const;
    QString standardTranslation() const;
    QString highDetailTranslation() const;
    QString learning() const;
    QString openingPayPal() const;
    QString buyWithPayPal() const;
    // Costs are per translation and are printed in plain decimal.
    QString billingNote(const QString& creditName, int standardCost, int highDetailCost) const;
    // Gift counts for a new account and for each day's first login.
    QString freePlanDescription(int registerGift, const QString& creditName, int dailyGift) const;
    QString paidPlanDescription(int creditsGranted, const QString& creditName) const;
    // "$9.90 / 30 days": the price with exactly two decimals.
    QString priceUsdPer30Days(double priceUsd) const;
    // "¥30 / month": the price rounded half away from zero to a whole number.
    QString priceRmbPerMonth(double priceRmb) const;
    QString manualPaymentInstruction(const QString& creditName) const;
    QString standardTranslationUsage(int cost, const QString& creditName) const;
    QString highDetailTranslationUsage(int cost, const QString& creditName) const;
    // Reads nine costs from rules: light, heavy, turn, passage, two word-list tiers and three
    // essay tiers.
    QString learningUsage(const CreditRules& rules, const QString& creditName) const;
    QString dictionaryOnlyUsage(int cost, const QString& creditName) const;
    QString refundNote(const QString& creditName) const;
    // The error text is shown after a fixed prefix.
    QString couldNotStartPayPalCheckout(const QString& error) const;
};
