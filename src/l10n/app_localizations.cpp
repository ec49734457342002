/*
 * Maps a locale name to one of two catalogue singletons by its language subtag alone, and throws
 * for any other language.
 */
#include "l10n/app_localizations.h"

#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_zh.h"

#include <QLocale>
#include <QRegularExpression>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// "zh" from "zh_Hant_TW", "zh-TW", "zh_CN.UTF-8" or "en_US@euro".
QString languageSubtag(const QString& localeName)
{
    static const QRegularExpression separator(u"[-_.@]"_s);
    // With no separator, indexOf gives -1 and left(-1) keeps the whole name, so "EN" becomes "en".
    return localeName.left(localeName.indexOf(separator)).toLower();
}

} // namespace

const AppLocalizations& lookupAppLocalizations(const QString& localeName)
{
    // Built once, on the first call, and returned by reference for the rest of the program.
    static const AppLocalizationsEn english;
    static const AppLocalizationsZh chinese;
    // Qt's ISO 639 tables know the deprecated codes (iw, in, ji, mo) and the three-letter ones.
    switch (QLocale::codeToLanguage(languageSubtag(localeName))) {
    case QLocale::English:
        return english;
    case QLocale::Chinese:
        return chinese;
    default:
        throw std::invalid_argument(
            u"Unsupported locale \"%1\": the interface texts exist in English (en) and Chinese (zh) only"_s
                .arg(localeName)
                .toStdString());
    }
}

const AppLocalizations& AppLocalizations::forMarket(AppMarket market)
{
    // A market whose locale is neither English nor Chinese throws here too.
    return lookupAppLocalizations(MarketConfig::locale(market));
}
