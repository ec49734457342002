/*
 * Declares the support section's getters. Private inheritance keeps CatalogueSection's members
 * hidden from callers, and the inherited constructors create the section the same way as its base.
 * Address, error and link arrive as const QString references.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of the support page and tickets.
class SupportTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString openSupportTicket() const;
    QString supportTicketSubtitle() const;
    QString supportTicketSignedOut() const;
    QString billing() const;
    QString privacy() const;
    QString technical() const;
    QString other() const;
    QString subject() const;
    QString howCanWeHelp() const;
    QString sendTicket() const;
    QString emailSupportOrOpenTicket(const QString& supportAddress) const;
    QString ticketSent(const QString& supportAddress) const;
    QString couldNotSendTicket(const QString& error) const;
    QString couldNotOpenLink(const QString& link) const;
};
