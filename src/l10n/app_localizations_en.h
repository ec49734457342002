#pragma once

#include "l10n/app_localizations.h"

// The catalogue of the English interface (the US market).
class AppLocalizationsEn final : public AppLocalizations {
public:
    AppLocalizationsEn()
        : AppLocalizations(TextLanguage::en)
    {
    }
};
