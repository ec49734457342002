/*
 * Keeps a mail row in step with the configured support address. _refresh runs at construction and
 * on every configuration change: it stores the address, rewrites the subtitle, and hides the row
 * when the address is empty. A click opens a mailto link built from the stored address.
 */
#include "widgets/mailto_support_tile.h"

#include "l10n/app_localizations.h"
#include "providers/system_config_provider.h"
#include "services/support/support_email.h"
#include "widgets/open_external_url.h"

MailtoSupportTile::MailtoSupportTile(SystemConfigProvider& config, QWidget* parent)
    : ListTile(QString(), parent)
    , _config(config)
{
    setObjectName(QStringLiteral("mailtoSupportTile"));
    setTitle(AppLocalizations::of(*this).contactSupport());
    connect(&config, &SystemConfigProvider::changed, this, &MailtoSupportTile::_refresh);
    // Nothing is added to the address: the user writes the subject and the message.
    connect(this, &QAbstractButton::clicked, this,
            [this] { openExternalUrlOrTell(this, QStringLiteral("mailto:") + _address); });
    _refresh();
}

void MailtoSupportTile::_refresh()
{
    _address = resolveSupportEmail(_config);
    setSubtitle(AppLocalizations::of(*this).emailSupportOrOpenTicket(_address));
    setVisible(!_address.isEmpty());
}
