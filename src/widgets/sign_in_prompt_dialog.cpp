/*
 * A dismissible prompt with a localized title and message, where cancel declines and sign-in
 * accepts.
 */
#include "widgets/sign_in_prompt_dialog.h"

#include "l10n/app_localizations.h"

SignInPromptDialog::SignInPromptDialog(QWidget* parent)
    : PromptDialog(true, parent)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setTitle(texts.signInRequired());
    addMessage(texts.signInPrompt());
    addDeclineAndAccept(texts.cancel(), texts.goToSignIn());
}
