// Downloads an installer the way "Update now" does and prints, beside their targets, how far
// resident memory rose above its level before the download and the longest event the UI
// thread handled meanwhile:
//   update_download_bench URL [FILE]      the file goes to FILE (default: a temporary one)
#include "measured_application.h"
#include "services/update/http_installer_downloader.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr double memoryTargetMb = 10;
constexpr double eventTargetMs = 16;

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

struct Figures {
    double peakMb = 0;
    qint64 bytes = 0;
    int reports = 0;
    QString lastLabel;
};

QCoro::Task<int> measure(QUrl url, QString file)
{
    auto network = std::make_shared<QNetworkAccessManager>();
    HttpInstallerDownloader downloader(network);
    // A first small exchange sets up the connection machinery and TLS, which stay for the app's
    // life anyway and are not the download's doing.
    {
        QTemporaryDir warmUp;
        QUrl probe = url;
        probe.setPath(QStringLiteral("/updates/appcast.xml"));
        try {
            co_await downloader.download(probe, warmUp.filePath(QStringLiteral("w")), [](qint64, auto) {});
        } catch (const std::exception&) {
        }
    }
    const double before = residentMb();
    Figures figures;
    QElapsedTimer clock;
    clock.start();
    measuredApp<QCoreApplication>().startMeasuring();
    try {
        co_await downloader.download(url, file, [&figures](qint64 received, std::optional<qint64> total) {
            // What the dialog does per chunk: the label text.
            figures.lastLabel = total ? QString::number(qRound64(double(received) * 100 / double(*total))) + u'%'
                                      : QStringLiteral("…");
            figures.bytes = received;
            ++figures.reports;
            figures.peakMb = std::max(figures.peakMb, residentMb());
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "download failed: %s\n", error.what());
        co_return 1;
    }
    const double seconds = double(clock.elapsed()) / 1000;
    const double growth = std::max(figures.peakMb, residentMb()) - before;
    std::printf("downloaded %.1f MB in %.2f s (%d progress reports, last label %s)\n",
                double(figures.bytes) / 1048576, seconds, figures.reports, qPrintable(figures.lastLabel));
    std::printf("%-44s %10.1f MB   target <= %.0f MB  %s\n", "resident memory growth during download",
                growth, memoryTargetMb, growth <= memoryTargetMb ? "ok" : "MISSED");
    const double longest = measuredApp<QCoreApplication>().longestEventMs();
    std::printf("%-44s %10.2f ms   target <= %.0f ms  %s\n", "longest UI-thread event during download",
                longest, eventTargetMs, longest <= eventTargetMs ? "ok" : "MISSED");
    co_return growth <= memoryTargetMb && longest <= eventTargetMs ? 0 : 1;
}

QCoro::Task<> run(QUrl url, QString file, int& exitCode)
{
    exitCode = co_await measure(std::move(url), std::move(file));
    QCoreApplication::exit(exitCode);
}

} // namespace

int main(int argc, char* argv[])
{
    MeasuredApplication<QCoreApplication> app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: update_download_bench URL [FILE]\n", stderr);
        return 2;
    }
    QTemporaryDir dir;
    const QString file = arguments.value(2, dir.filePath(QStringLiteral("installer.exe")));
    int exitCode = 1;
    QTimer::singleShot(0, &app, [&] { run(QUrl(arguments[1]), file, exitCode); });
    QCoreApplication::exec();
    return exitCode;
}
