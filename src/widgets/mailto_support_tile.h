#pragma once

#include "widgets/list_tile.h"

class SystemConfigProvider;

// The "write to support" row: opens a mail to the support address. Hidden, taking no room,
// while there is no support address. Follows the configuration as it changes.
class MailtoSupportTile : public ListTile {
    Q_OBJECT

public:
    explicit MailtoSupportTile(SystemConfigProvider& config, QWidget* parent = nullptr);

    QString address() const { return _address; }

private:
    void _refresh();

    SystemConfigProvider& _config;
    QString _address;
};
