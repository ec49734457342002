#pragma once

#include "config/market_config.h"
#include "l10n/sections/about_texts.h"
#include "l10n/sections/account_texts.h"
#include "l10n/sections/auth_texts.h"
#include "l10n/sections/billing_texts.h"
#include "l10n/sections/capture_texts.h"
#include "l10n/sections/credits_texts.h"
#include "l10n/sections/desktop_portal_texts.h"
#include "l10n/sections/dictionary_texts.h"
#include "l10n/sections/history_texts.h"
#include "l10n/sections/hotkey_texts.h"
#include "l10n/sections/learning_texts.h"
#include "l10n/sections/network_texts.h"
#include "l10n/sections/practice_texts.h"
#include "l10n/sections/privacy_texts.h"
#include "l10n/sections/product_texts.h"
#include "l10n/sections/profile_texts.h"
#include "l10n/sections/result_texts.h"
#include "l10n/sections/settings_texts.h"
#include "l10n/sections/shell_texts.h"
#include "l10n/sections/speaking_texts.h"
#include "l10n/sections/support_texts.h"
#include "l10n/sections/translate_texts.h"
#include "l10n/sections/update_texts.h"
#include "l10n/sections/vocabulary_texts.h"
#include "l10n/sections/writing_texts.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The interface texts of every screen in one language: one section per area, each in its own
// files under l10n/sections, so areas can gain texts without touching one another.
class AppLocalizations : public ProductTexts,
                         public ShellTexts,
                         public CaptureTexts,
                         public ResultTexts,
                         public TranslatePageTexts,
                         public UpdateTexts,
                         public HistoryTexts,
                         public VocabularyTexts,
                         public LearningTexts,
                         public PracticeTexts,
                         public WritingTexts,
                         public SpeakingTexts,
                         public CreditTexts,
                         public DictionaryTexts,
                         public AccountTexts,
                         public ProfileTexts,
                         public BillingTexts,
                         public SettingsTexts,
                         public PrivacyTexts,
                         public SupportTexts,
                         public AboutTexts,
                         public HotkeyTexts,
                         public DesktopPortalTexts,
                         public NetworkTexts,
                         public AuthTexts {
public:
    virtual ~AppLocalizations() = default;
    Q_DISABLE_COPY_MOVE(AppLocalizations)

    // The catalogue in effect for a widget: the one of its locale, which the app root sets
    // to the market's language. Defined with the widgets, so only they can call it.
    static const AppLocalizations& of(const QWidget& widget);
    // The catalogue of a market's interface language, for code that has no widget at hand:
    // services and platform code that word texts the user sees.
    static const AppLocalizations& forMarket(AppMarket market = MarketConfig::market());

protected:
    explicit AppLocalizations(TextLanguage language)
        : ProductTexts(language)
        , ShellTexts(language)
        , CaptureTexts(language)
        , ResultTexts(language)
        , TranslatePageTexts(language)
        , UpdateTexts(language)
        , HistoryTexts(language)
        , VocabularyTexts(language)
        , LearningTexts(language)
        , PracticeTexts(language)
        , WritingTexts(language)
        , SpeakingTexts(language)
        , CreditTexts(language)
        , DictionaryTexts(language)
        , AccountTexts(language)
        , ProfileTexts(language)
        , BillingTexts(language)
        , SettingsTexts(language)
        , PrivacyTexts(language)
        , SupportTexts(language)
        , AboutTexts(language)
        , HotkeyTexts(language)
        , DesktopPortalTexts(language)
        , NetworkTexts(language)
        , AuthTexts(language)
    {
    }
};

// The catalogue for a locale name or language tag ("zh_Hant_TW", "en-GB", "zh_CN.UTF-8"):
// only the language counts, after deprecated and three-letter ISO 639 codes have been mapped
// to their current two-letter ones. Throws std::invalid_argument naming the locale for any
// language other than English and Chinese.
const AppLocalizations& lookupAppLocalizations(const QString& localeName);
