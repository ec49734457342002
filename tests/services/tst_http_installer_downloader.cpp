/*
 * Tests HttpInstallerDownloader::download, which fetches a URL into a file path and reports
 * progress, against two kinds of local server. TestHttpServer serves well-formed answers and can
 * cut the connection at set points. RawAnswerServer writes fixed bytes for answers the other
 * server cannot produce. Progress collects every callback so tests can check the reported counts
 * and totals after the awaited task ends, and fileBytes reads back what landed on disk.
 */
#include "await_task.h"
#include "services/update/http_installer_downloader.h"
#include "test_http_server.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Answers every connection with the same raw bytes and closes it, for answers the HTTP test
// server will not write: no Content-Length, or a body longer than it.
class RawAnswerServer : public QTcpServer {
public:
    explicit RawAnswerServer(QByteArray raw)
        : _raw(std::move(raw))
    {
        // Listening without a port picks a free one, which url() reads back through serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            // The request is read and dropped, so the answer is the same whatever was asked.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                socket->write(_raw);
                socket->disconnectFromHost();
            });
            // Each socket deletes itself once disconnected, so finished connections do not
            // accumulate.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }

private:
    QByteArray _raw;
};

struct Progress {
    QList<qint64> received;
    QList<std::optional<qint64>> totals;
    // The lambda captures this, so the Progress must outlive the download it is handed to. Each
    // test awaits the task while the Progress is still in scope.
    DownloadProgress callback()
    {
        return [this](qint64 bytes, std::optional<qint64> total) {
            received.append(bytes);
            totals.append(total);
        };
    }
};

QByteArray installerBytes(int size)
{
    QByteArray bytes(size, '\0');
    // Each byte depends on its position, so a chunk written at the wrong offset, or written twice,
    // makes the file comparison fail.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker unlike any expected content, so the comparison
    // fails with readable output instead of an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestHttpInstallerDownloader : public QObject {
    Q_OBJECT

private slots:
    void streamsTheBodyToTheFileWithProgress()
    {
        TestHttpServer server;
        // Large enough to span many network reads. The extra 17 bytes keep the size off a round
        // boundary.
        const QByteArray body = installerBytes(3 * 1024 * 1024 + 17);
        server.answer("GET", "/Setup.exe", TestHttpServer::text(body));
        QTemporaryDir dir;
        const QString path = dir.filePath("Setup.exe");
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(10 * 1024 * 1024, 'x')); // an older, longer file is replaced
        stale.close();
        HttpInstallerDownloader downloader(std::make_shared<QNetworkAccessManager>());
        Progress progress;
        awaitTask(downloader.download(server.url("/Setup.exe"), path, progress.callback()));

        QCOMPARE(fileBytes(path), body);
        QVERIFY(!progress.received.isEmpty());
        QCOMPARE(progress.received.last(), qint64(body.size()));
        // Counts may repeat between calls but must never go down.
        QVERIFY(std::is_sorted(progress.received.begin(), progress.received.end()));
        for (const auto& total : progress.totals)
            QCOMPARE(total, std::optional<qint64>(body.size()));
        // Identity encoding asks the server for the bytes without compression, so what is written
        // matches what was served.
        QCOMPARE(server.requests().first().header("accept-encoding"), QByteArray("identity"));
    }

    void answerWithoutLengthHasNoTotal()
    {
        // There is no Content-Length, so the body ends only when the server closes the connection
        // and no total can be known.
        RawAnswerServer server("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n0123456789");
        QTemporaryDir dir;
        HttpInstallerDownloader downloader(std::make_shared<QNetworkAccessManager>());
        Progress progress;
        awaitTask(downloader.download(server.url("/a.exe"), dir.filePath("a.exe"), progress.callback()));
        QCOMPARE(fileBytes(dir.filePath("a.exe")), QByteArray("0123456789"));
        QVERIFY(!progress.totals.isEmpty());
        QCOMPARE(progress.totals.last(), std::nullopt);
    }

    void failures_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("fileWritten");
        // The error text must start with the given prefix; an empty prefix accepts any message.
        QTest::newRow("not found") << TestHttpServer::text("gone", 404) << "HTTP 404: http" << false;
        QTest::newRow("server error") << TestHttpServer::text("", 500) << "HTTP 500" << false;
        // A body cut partway leaves a partial file on disk, while the other rows must leave no
        // file.
        QTest::newRow("cut midway") << TestHttpServer::text(installerBytes(200000)).cutAt(TestHttpServer::Cut::midBody)
                                    << "" << true;
        QTest::newRow("no answer") << TestHttpServer::text("x").cutAt(TestHttpServer::Cut::beforeAnswer) << ""
                                   << false;
    }
    void failures()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, error);
        QFETCH(bool, fileWritten);
        TestHttpServer server;
        server.answer("GET", "/a.exe", answer);
        QTemporaryDir dir;
        HttpInstallerDownloader downloader(std::make_shared<QNetworkAccessManager>());
        Progress progress;
        try {
            awaitTask(downloader.download(server.url("/a.exe"), dir.filePath("a.exe"), progress.callback()));
            // QFAIL returns from the test instead of throwing, so the catch only ever sees a
            // download failure.
            QFAIL("the download succeeded");
        } catch (const std::runtime_error& failure) {
            QVERIFY2(QString::fromUtf8(failure.what()).startsWith(error), failure.what());
        }
        QCOMPARE(QFile::exists(dir.filePath("a.exe")), fileWritten);
    }

    // Bytes past the announced length are not part of the body: the file is exactly the
    // announced body, never more.
    void bytesBeyondTheLengthAreNotWritten()
    {
        // Content-Length announces 4 bytes while eight body bytes follow.
        RawAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nMZ..TAIL");
        QTemporaryDir dir;
        HttpInstallerDownloader downloader(std::make_shared<QNetworkAccessManager>());
        Progress progress;
        try {
            // Either outcome is accepted here. Only the bytes written and the progress reported
            // are checked.
            awaitTask(downloader.download(server.url("/a.exe"), dir.filePath("a.exe"), progress.callback()));
        } catch (const std::runtime_error&) {
        }
        QVERIFY(fileBytes(dir.filePath("a.exe")).size() <= 4);
        QVERIFY(progress.received.isEmpty() || progress.received.last() <= 4);
    }
};

QTEST_MAIN(TestHttpInstallerDownloader)
#include "tst_http_installer_downloader.moc"
