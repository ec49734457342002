// Fetches and saves a large data export the way the settings page does and prints, beside its
// target, the longest event the UI thread handled meanwhile (the window would freeze that long):
//   privacy_export_bench [MEGABYTES]      the export's size, 50 by default
#include "bench_report.h"
#include "measured_application.h"
#include "memory_token_store.h"
#include "services/net/api_client.h"
#include "services/privacy/privacy_export.h"
#include "services/privacy/privacy_service.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

constexpr double eventTargetMs = 50;

// Answers every request with the same export on a thread of its own, so serving it costs the
// measured thread nothing.
class ExportServer : public QTcpServer {
public:
    explicit ExportServer(QByteArray body)
        : _body(std::move(body))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                  "Content-Length: " + QByteArray::number(_body.size())
                                  + "\r\nConnection: close\r\n\r\n");
                    socket->write(_body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    QByteArray _body;
};

// An export as the server makes it: history entries with Chinese and English text.
QByteArray exportOf(qsizetype megabytes)
{
    QByteArray body = R"({"code":200,"message":"Export ready","data":{"account":{"email":"demo@quelm.example"},"history":[)";
    const QByteArray entry = R"({"id":1,"source_text":"The weather is nice today","translation":"今天天气很好","words":[{"original":"weather","translation":"天气","phonetic":"ˈweðə"}]})";
    while (body.size() < megabytes * 1024 * 1024)
        body += entry + ',';
    body.chop(1);
    body += "]}}";
    return body;
}

QCoro::Task<int> measure(QUrl base, QString folder)
{
    MemoryTokenStore tokens;
    ApiClient client({tokens, base.toString()});
    PrivacyService privacy(client);
    QElapsedTimer clock;
    clock.start();
    measuredApp<QCoreApplication>().startMeasuring();
    try {
        Json data = co_await privacy.exportMyData();
        co_await savePrivacyExport(folder, std::move(data), QDateTime::currentDateTime());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "export failed: %s\n", error.what());
        co_return 1;
    }
    std::printf("fetched and saved in %.2f s\n", double(clock.elapsed()) / 1000);
    const double longest = measuredApp<QCoreApplication>().longestEventMs();
    report("longest UI-thread event during the export", longest, eventTargetMs);
    co_return longest <= eventTargetMs ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    MeasuredApplication<QCoreApplication> app(argc, argv);
    const qsizetype megabytes = QCoreApplication::arguments().value(1, QStringLiteral("50")).toLongLong();
    QThread serving;
    auto* server = new ExportServer(exportOf(megabytes));
    server->listen(QHostAddress::LocalHost);
    const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(server->serverPort()));
    server->moveToThread(&serving);
    QObject::connect(&serving, &QThread::finished, server, &QObject::deleteLater);
    serving.start();

    QTemporaryDir folder;
    int exitCode = 1;
    QTimer::singleShot(0, &app, [&] {
        QCoro::connect(measure(base, folder.path()), &app, [&](int code) {
            exitCode = code;
            QCoreApplication::exit(code);
        });
    });
    QCoreApplication::exec();
    serving.quit();
    serving.wait();
    return exitCode;
}
