/*
 * Schedules release checks for a page and raises the mandatory update dialog when the feed lists a
 * newer version. start() fires a delayed first check and starts a ten-minute timer. Both paths end
 * in _checkUpdateManually, which fetches the feed, compares versions and hands a newer release to
 * _showMandatoryUpdateDialog. The _updateDialogShown flag allows one dialog, while the checks keep
 * running.
 */
#include "pages/update/update_check.h"

#include "config/app_config.h"
#include "core/async.h"
#include "core/log.h"
#include "l10n/app_localizations.h"
#include "pages/update/mandatory_update_dialog.h"
#include "services/update/appcast.h"
#include "services/update/release_feed.h"

#include <QCoroTimer>
#include <QPointer>
#include <QWidget>

using namespace std::chrono_literals;

namespace {

constexpr auto firstCheckDelay = 2s;
constexpr auto checkInterval = 600s;

} // namespace

// Parenting to the page ties this object's deletion to the page's.
UpdateCheck::UpdateCheck(QWidget& page, UpdateEnvironment environment)
    : QObject(&page)
    , _page(page)
    , _environment(std::move(environment))
{
    _periodicCheck.setInterval(checkInterval);
    connect(&_periodicCheck, &QTimer::timeout, this, [this] {
        fireAndForget(_checkUpdateManually(), QStringLiteral("手动检查更新失败: "));
    });
}

void UpdateCheck::start()
{
    fireAndForget(_checkUpdateOnStart(), QStringLiteral("检查更新失败: "));
    // The timer's first timeout comes ten minutes after start, independent of the delayed first
    // check.
    _periodicCheck.start();
}

QCoro::Task<> UpdateCheck::_checkUpdateOnStart()
{
    QPointer self = this;
    co_await QCoro::sleepFor(firstCheckDelay);
    // The page, and this object with it, may be gone after the two-second wait.
    if (!self)
        co_return;
    fireAndForget(_checkUpdateManually(), QStringLiteral("检查更新失败: "));
}

QCoro::Task<> UpdateCheck::_checkUpdateManually()
{
    QPointer self = this;
    // Taken as a copy, so the shared network, downloader and hand-off stay alive for the coroutine
    // even if this object is deleted during the fetch.
    const UpdateEnvironment environment = _environment;
    try {
        const QString feed = co_await fetchReleaseFeed(environment.network.get(), environment.appcastUrl);
        if (!self)
            co_return;
        const std::optional<AppcastRelease> release = latestReleaseForOs(feed);
        // No release for this OS, or one no newer than the installed version, ends the check
        // quietly.
        if (!release || release->version == environment.installedVersion ||
            !isVersionGreater(release->version, environment.installedVersion))
            co_return;
        const QString notes = release->notes.isEmpty()
                                  ? AppLocalizations::of(_page).updateDefaultNotes()
                                  : release->notes;
        _showMandatoryUpdateDialog(release->version, notes, release->url);
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("手动检查更新失败: ") + QString::fromUtf8(error.what()));
    }
}

void UpdateCheck::_showMandatoryUpdateDialog(const QString& version, const QString& notes,
                                             const QString& url)
{
    // Later periodic checks that find the same or a newer release stop here, so at most one dialog
    // ever opens.
    if (_updateDialogShown)
        return;
    _updateDialogShown = true;
    if (_environment.showWindow)
        _environment.showWindow();
    // Not a navigator route: closing every page and prompt above home, as a hotkey press
    // does, leaves it in place.
    auto* dialog = new MandatoryUpdateDialog({version, notes, url}, _environment.downloader,
                                             _environment.handOff, _environment.exitProgram,
                                             _page.window());
    // Window-modal and opened with open(), so it blocks the main window without blocking this
    // call.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

void startUpdateCheck(QWidget& page, AppContext& context)
{
    if (!AppConfig::isLoaded()) {
        debugLog(QStringLiteral("检查更新失败: no app configuration"));
        return;
    }
    (new UpdateCheck(page, updateEnvironment(context)))->start();
}
