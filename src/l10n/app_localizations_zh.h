#pragma once

#include "l10n/app_localizations.h"

// The catalogue of the Simplified Chinese interface (the CN market).
class AppLocalizationsZh final : public AppLocalizations {
public:
    AppLocalizationsZh()
        : AppLocalizations(TextLanguage::zh)
    {
    }
};
