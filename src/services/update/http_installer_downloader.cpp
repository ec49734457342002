#include "services/update/http_installer_downloader.h"

#include "services/update/response_deadline.h"
#include "services/update/update_request.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// QNetworkAccessManager reads ahead at most this much while the event loop is busy elsewhere.
constexpr qint64 readAhead = 1024 * 1024;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Writes the body to the file as it arrives. The file is opened at the first byte of a 200
// answer, so a refused download creates nothing.
class BodyWriter {
public:
    BodyWriter(QNetworkReply& reply, const QUrl& url, const QString& filePath, DownloadProgress progress)
        : _reply(reply)
        , _url(url)
        , _file(filePath)
        , _progress(std::move(progress))
    {
    }

    void takeAvailable()
    {
        if (_failure || !(_file.isOpen() || open()))
            return;
        const QByteArray chunk = _reply.readAll();
        if (chunk.isEmpty())
            return;
        if (_file.write(chunk) != chunk.size())
            return fail("cannot write " + utf8(_file.fileName()) + ": " + utf8(_file.errorString()));
        _received += chunk.size();
        if (_total && _received > *_total)
            return fail("the server sent more than the " + std::to_string(*_total) + " bytes it announced");
        _progress(_received, _total);
    }

    // Once the reply has finished: the rest of the body, then whether it all arrived.
    void finish(bool timedOut)
    {
        if (timedOut)
            fail("timed out connecting to " + utf8(_url.toString()));
        takeAvailable();
        if (!_failure && _reply.error() != QNetworkReply::NoError)
            fail(utf8(_reply.errorString()));
        if (!_failure && _total && _received != *_total)
            fail("the download ended after " + std::to_string(_received) + " of " +
                 std::to_string(*_total) + " bytes");
        if (!_failure && _file.isOpen() && !_file.flush())
            fail("cannot write " + utf8(_file.fileName()) + ": " + utf8(_file.errorString()));
        _file.close();
        if (_failure)
            throw std::runtime_error(*_failure);
    }

private:
    bool open()
    {
        const int status = _reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) {
            fail(utf8(_reply.errorString()));
            return false;
        }
        if (status != 200) {
            fail("HTTP " + std::to_string(status) + ": " + utf8(_url.toString()));
            return false;
        }
        if (!_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fail("cannot write " + utf8(_file.fileName()) + ": " + utf8(_file.errorString()));
            return false;
        }
        const qint64 length = _reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (length >= 1)
            _total = length;
        return true;
    }

    void fail(std::string why)
    {
        if (!_failure)
            _failure = std::move(why);
        // Not from inside the reply's own signal: its end resumes the waiting download, which
        // then destroys this writer.
        QMetaObject::invokeMethod(&_reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }

    QNetworkReply& _reply;
    QUrl _url;
    QFile _file;
    DownloadProgress _progress;
    qint64 _received = 0;
    std::optional<qint64> _total;
    std::optional<std::string> _failure;
};

} // namespace

HttpInstallerDownloader::HttpInstallerDownloader(std::shared_ptr<QNetworkAccessManager> network)
    : _network(std::move(network))
{
}

QCoro::Task<> HttpInstallerDownloader::download(QUrl url, QString filePath, DownloadProgress progress)
{
    QNetworkRequest request = updateRequest(url);
    // The announced length must be the length of the file we write.
    request.setRawHeader("Accept-Encoding", "identity");
    // The network stays while the download runs, whatever happens to this downloader.
    const std::shared_ptr<QNetworkAccessManager> network = _network;
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        network->get(request), [](QNetworkReply* r) { r->deleteLater(); });
    reply->setReadBufferSize(readAhead);
    const auto* deadline = new ResponseDeadline(reply.get(), 20s, std::nullopt);
    BodyWriter writer(*reply, url, filePath, std::move(progress));
    const auto connection = QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(),
                                             [&writer] { writer.takeAvailable(); });
    co_await qCoro(reply.get()).waitForFinished();
    QObject::disconnect(connection);
    writer.finish(deadline->expired());
}
