#include "widgets/open_external_url.h"

#include "l10n/app_localizations.h"
#include "services/net/service_failure.h"
#include "theme/quelm_snack_bar.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Only web pages and mail: a link from a server must never reach a handler that runs files.
bool hasOpenableScheme(const QUrl& url)
{
    return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("mailto");
}

} // namespace

void openExternalUrl(const QWidget& context, const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || !hasOpenableScheme(url) || !QDesktopServices::openUrl(url))
        throw ServiceFailure(AppLocalizations::of(context).couldNotOpenLink(link));
}

void openExternalUrlOrTell(QWidget* context, const QString& link)
{
    try {
        openExternalUrl(*context, link);
    } catch (const ServiceFailure& failure) {
        quelmPlainSnackBar(context, failure.message());
    }
}
