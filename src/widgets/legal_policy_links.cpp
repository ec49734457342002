#include "widgets/legal_policy_links.h"

#include "l10n/app_localizations.h"
#include "services/system/system_config.h"
#include "theme/quelm_artwork_icon.h"
#include "theme/quelm_palette.h"
#include "widgets/list_tile.h"
#include "widgets/open_external_url.h"
#include "widgets/row_divider.h"

#include <QVBoxLayout>

namespace {

constexpr int dividerIndent = 16;

} // namespace

LegalPolicyAddresses LegalPolicyAddresses::from(const std::optional<SystemConfig>& config)
{
    if (!config)
        return {};
    return {config->privacyPolicyUrl, config->termsOfServiceUrl, config->refundPolicyUrl,
            config->copyrightPolicyUrl};
}

bool LegalPolicyLinks::hasAny(const LegalPolicyAddresses& addresses)
{
    return !addresses.privacyPolicy.isEmpty() || !addresses.termsOfService.isEmpty()
           || !addresses.refundPolicy.isEmpty() || !addresses.copyrightPolicy.isEmpty();
}

LegalPolicyLinks::LegalPolicyLinks(const LegalPolicyAddresses& addresses, QWidget* parent)
    : QWidget(parent)
    , _rows(new QVBoxLayout(this))
{
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(0);
    const AppLocalizations& texts = AppLocalizations::of(*this);
    addLink(texts.privacyPolicy(), addresses.privacyPolicy);
    addLink(texts.termsOfService(), addresses.termsOfService);
    addLink(texts.refundPolicy(), addresses.refundPolicy);
    addLink(texts.copyrightPolicy(), addresses.copyrightPolicy);
}

void LegalPolicyLinks::addLink(const QString& label, const QString& address)
{
    if (address.isEmpty())
        return;
    // The count includes dividers, but it is non-zero exactly when a row has already been added.
    if (_rows->count() > 0)
        _rows->addWidget(rowDivider(dividerIndent));
    auto* row = new ListTile(label);
    row->setTrailingIcon(quelmArtworkIcon(QuelmArtwork::openInNew,
                                          QColor::fromRgba(QuelmPalette::inkSecondary)));
    connect(row, &QAbstractButton::clicked, this,
            [this, address] { openExternalUrlOrTell(this, address); });
    _rows->addWidget(row);
}
