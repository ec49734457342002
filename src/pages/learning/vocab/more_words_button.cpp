/*
 * A text-styled button whose render hides it when no batch is left, shows the batch size or a
 * generating label, and disables it while generating.
 */
#include "pages/learning/vocab/more_words_button.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_widget_styles.h"

MoreWordsButton::MoreWordsButton(QWidget* parent)
    : QPushButton(parent)
{
    setObjectName(QStringLiteral("moreWordsButton"));
    quelmStyleTextButton(*this);
}

void MoreWordsButton::render(int batchSize, bool generating)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setVisible(batchSize > 0);
    setText(generating ? texts.generatingMoreWords() : texts.moreWordsButton(batchSize));
    setEnabled(!generating);
}
