/*
 * Builds the confirmation prompt for a data deletion request: a title, one explanatory message,
 * and a cancel and submit pair.
 */
#include "pages/privacy/deletion_request_dialog.h"

#include "l10n/app_localizations.h"

DeletionRequestDialog::DeletionRequestDialog(QWidget* parent)
    : PromptDialog(true, parent)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setTitle(texts.requestDataDeletionQuestion());
    addMessage(texts.deletionRequestExplanation());
    addDeclineAndAccept(texts.cancel(), texts.submitRequest());
}
