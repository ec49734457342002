/*
 * Loads Qt's own qtbase catalogue for a locale from Qt's translations folder and installs it on
 * the application.
 */
#include "interface_language/toolkit_translations.h"

#include "core/log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installToolkitTranslations(QCoreApplication& app, const QLocale& locale)
{
    auto* translator = new QTranslator(&app);
    // Tries the locale's UI language names in turn, e.g. qtbase_zh_CN, then qtbase_zh.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        debugLog(QStringLiteral("Toolkit translations not found for ") + locale.name());
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
