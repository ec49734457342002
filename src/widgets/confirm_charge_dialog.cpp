/*
 * Fills a prompt with the given title and message, then adds a localized cancel button and a
 * continue-charge button.
 */
#include "widgets/confirm_charge_dialog.h"

#include "l10n/app_localizations.h"

ConfirmChargeDialog::ConfirmChargeDialog(const QString& title, const QString& message,
                                         QWidget* parent)
    : PromptDialog(true, parent)
{
    setTitle(title);
    addMessage(message);
    const AppLocalizations& texts = AppLocalizations::of(*this);
    addDeclineAndAccept(texts.cancel(), texts.continueCharge());
}
