/*
 * Builds the shortage prompt: title and body come from the credit-prompt texts, the body is kept
 * for message(), and the buttons are cancel and get-credits.
 */
#include "widgets/insufficient_credits_dialog.h"

#include "l10n/app_localizations.h"
#include "widgets/credit_prompt.h"

InsufficientCreditsDialog::InsufficientCreditsDialog(int balance, int required,
                                                     const QString& creditName, QWidget* parent)
    : PromptDialog(true, parent)
    , _message(insufficientCreditsText(*this, balance, required, creditName))
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setTitle(insufficientCreditsTitle(*this, creditName));
    addMessage(_message);
    addDeclineAndAccept(texts.cancel(), texts.getCredits());
}
