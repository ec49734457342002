/*
 * Stacks the mail row above the ticket row in a column with no margins or spacing. _refresh
 * rewrites the ticket row's subtitle at construction and on every change signal from the user
 * provider. A click on the ticket row goes through _openTicket, which opens the ticket dialog only
 * while someone is signed in. A click while signed out does nothing.
 */
#include "widgets/contact_support_tiles.h"

#include "app/app_context.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "widgets/mailto_support_tile.h"
#include "widgets/support_ticket_dialog.h"

#include <QVBoxLayout>

ContactSupportTiles::ContactSupportTiles(AppContext& context, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _mailTile(new MailtoSupportTile(context.systemConfigProvider()))
    , _ticketTile(new ListTile(AppLocalizations::of(*this).openSupportTicket()))
{
    _ticketTile->setObjectName(QStringLiteral("supportTicketTile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_mailTile);
    column->addWidget(_ticketTile);

    connect(&context.userProvider(), &UserProvider::changed, this, &ContactSupportTiles::_refresh);
    connect(_ticketTile, &QAbstractButton::clicked, this, &ContactSupportTiles::_openTicket);
    _refresh();
}

void ContactSupportTiles::_refresh()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    _ticketTile->setSubtitle(_context.userProvider().isLoggedIn() ? texts.supportTicketSubtitle()
                                                                  : texts.supportTicketSignedOut());
}

void ContactSupportTiles::_openTicket()
{
    // The dialog runs as a task that nothing awaits, and fireAndForget is given the prefix for its
    // failure text.
    if (_context.userProvider().isLoggedIn())
        fireAndForget(showSupportTicketDialog(this), QStringLiteral("Support ticket failed: "));
}
