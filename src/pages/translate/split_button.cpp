/*
 * Maps a phrase to its split state and shows that state on an icon button. splitStateOf checks the
 * running set before the done set, so a phrase in both counts as splitting. SplitButton swaps
 * icon, tooltip, colour and enabled state, and shows a centred spinner in place of the icon while
 * splitting.
 */
#include "pages/translate/split_button.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "widgets/progress_spinner.h"

SplitState splitStateOf(const QString& original, const QSet<QString>& phrasesBeingSplit,
                        const QSet<QString>& phrasesAlreadySplit)
{
    if (phrasesBeingSplit.contains(original))
        return SplitState::splitting;
    if (phrasesAlreadySplit.contains(original))
        return SplitState::split;
    return SplitState::ready;
}

SplitButton::SplitButton(QWidget* parent)
    : QuelmIconButton(QIcon(), QString(), parent)
    , _spinner(new ProgressSpinner(18, this))
{
    // The button keeps its fixed size, so the spinner stays where it is put.
    _spinner->move((side - _spinner->width()) / 2, (side - _spinner->height()) / 2);
    _spinner->hide();
    setSplitState(SplitState::ready);
}

void SplitButton::setSplitState(SplitState state)
{
    _state = state;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const QColor primary = quelmColor(QuelmPalette::primary);
    switch (state) {
    case SplitState::ready:
        setIcon(quelmIcon(QuelmIconName::callSplit, primary));
        setToolTip(texts.splitPhraseTooltip());
        break;
    case SplitState::splitting:
        // The empty icon leaves the middle free for the spinner, which is shown at the end of this
        // method.
        setIcon(QIcon());
        setToolTip(texts.splitPhraseTooltip());
        break;
    case SplitState::split:
        setIcon(quelmIcon(QuelmIconName::check, quelmColor(QuelmPalette::positive)));
        setToolTip(texts.alreadySplit());
        break;
    }
    setColor(state == SplitState::split ? quelmColor(QuelmPalette::positive) : primary);
    // The accessible name follows the tooltip, so screen readers hear the same state text.
    setAccessibleName(toolTip());
    // While disabled the button emits no clicks, so a second press cannot ask for the same split
    // again.
    setEnabled(state != SplitState::splitting);
    _spinner->setVisible(state == SplitState::splitting);
}
