#pragma once

#include <QWidget>

class AppContext;
class ListTile;
class MailtoSupportTile;

// The two ways to reach support: the mail row (while there is a support address) and the
// ticket row, which opens the ticket dialog for signed-in users only. Follows the
// configuration and the sign-in state as they change.
class ContactSupportTiles : public QWidget {
    Q_OBJECT

public:
    explicit ContactSupportTiles(AppContext& context, QWidget* parent = nullptr);

private:
    void _refresh();
    void _openTicket();

    AppContext& _context;
    MailtoSupportTile* _mailTile;
    ListTile* _ticketTile;
};
