/*
 * Widget-side half of AppLocalizations: finds the catalogue from the widget's locale name.
 */
#include "l10n/app_localizations.h"

#include <QLocale>
#include <QWidget>

const AppLocalizations& AppLocalizations::of(const QWidget& widget)
{
    return lookupAppLocalizations(widget.locale().name());
}
