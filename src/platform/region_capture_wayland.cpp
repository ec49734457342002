#include "platform/region_capture_wayland.h"

#include "l10n/app_localizations.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace {

constexpr auto screenshotInterface = "org.freedesktop.portal.Screenshot";

CaptureResult failed(QString message)
{
    return {CaptureResult::Outcome::failed, {}, {}, std::move(message)};
}

// The user picks the region in the desktop's own tool. Built outside the coroutine: GCC 12
// cannot keep an initializer list's array in a coroutine frame.
QCoro::Task<PortalResponse> requestScreenshot(QDBusConnection bus, PortalTimeouts timeouts)
{
    const QVariantMap options{{QStringLiteral("interactive"), true},
                              {QStringLiteral("modal"), true}};
    const QVariantList parentWindow{QString()};
    return callPortalRequest(std::move(bus), QLatin1String(screenshotInterface),
                             QStringLiteral("Screenshot"), parentWindow, options, timeouts);
}

} // namespace

PortalRegionCapture::PortalRegionCapture(QDBusConnection bus, PortalTimeouts timeouts)
    : _bus(std::move(bus))
    , _timeouts(timeouts)
{
}

QCoro::Task<CaptureResult> PortalRegionCapture::captureRegion(QString filePath)
{
    // Nothing of this object is read after the request: it may be gone by then.
    const PortalResponse response = co_await requestScreenshot(_bus, _timeouts);
    switch (response.outcome) {
    case PortalResponse::Outcome::answered:
        co_return keepPortalScreenshot(response.results, filePath);
    case PortalResponse::Outcome::declined:
        co_return CaptureResult{CaptureResult::Outcome::cancelled, {}, {}, {}};
    default:
        co_return failed(portalFailureMessage(
            response, AppLocalizations::forMarket().screenshotFeature()));
    }
}

CaptureResult keepPortalScreenshot(const QVariantMap& results, const QString& filePath)
{
    const auto& texts = AppLocalizations::forMarket();
    const QString uri = results.value(QStringLiteral("uri")).toString();
    const QUrl url(uri);
    // Only a local file can be read; anything else counts as no file.
    const QString source = url.isLocalFile() ? url.toLocalFile() : QString();
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return failed(texts.screenshotFileMissing(uri));
    QImageReader reader(source);
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "png")
        return failed(texts.screenshotNotPng(source));
    QImage image = reader.read();
    if (image.isNull())
        return failed(texts.screenshotNotPng(source));
    if (!image.save(filePath, "PNG"))
        return failed(texts.screenshotNotSaved(filePath));
    return {CaptureResult::Outcome::captured, filePath, std::move(image), {}};
}
