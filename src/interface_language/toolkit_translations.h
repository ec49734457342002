#pragma once

class QCoreApplication;
class QLocale;

// Installs Qt's own texts (dialog buttons, text-field menus, file dialogs) in the language of
// the locale, owned by the application. Gives false, and logs, when no translation is found.
bool installToolkitTranslations(QCoreApplication& app, const QLocale& locale);
