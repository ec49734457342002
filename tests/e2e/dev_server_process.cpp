/*
 * Runs the development server as a child process and talks to it from the test. start() reads the
 * server's stdout until both listening lines appear, and answeredRequests() counts request log
 * lines in that output. post() and get() call curl against the plain http origin. The app
 * configuration and the stored tokens use appOrigin() instead, which becomes the https origin
 * under another host once setAppHost() is called.
 */
#include "dev_server_process.h"

#include "config/app_config.h"
#include "core/json.h"
#include "memory_token_store.h"
#include "services/auth/scoped_token_store.h"
#include "services/auth/token_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>

namespace {

QString dictionaryDir()
{
    // QUELM_DICT_DIR wins, so once pinDictionaryFolder() has set it, the path no longer follows
    // later changes to HOME or XDG_CACHE_HOME.
    const QString fromEnvironment = qEnvironmentVariable("QUELM_DICT_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME",
                                               QDir::homePath() + QStringLiteral("/.cache"));
    return cache + QStringLiteral("/quelm/dict");
}

} // namespace

DevServerProcess::DevServerProcess(const TempHome& home)
    : _home(home)
{
}

DevServerProcess::~DevServerProcess()
{
    stop();
}

void DevServerProcess::stop()
{
    // Asks the server to end and kills it only after 10 s. Nothing is done when it never started
    // or has already exited.
    if (_process.state() != QProcess::NotRunning) {
        _process.terminate();
        if (!_process.waitForFinished(10000))
            _process.kill();
        _process.waitForFinished(3000);
    }
}

void DevServerProcess::pinDictionaryFolder()
{
    qputenv("QUELM_DICT_DIR", dictionaryDir().toUtf8());
}

bool DevServerProcess::start(const QStringList& extraArguments)
{
    _process.setProcessChannelMode(QProcess::SeparateChannels);
    // On the first start the origins are empty, port() gives -1 and 0 is passed, and the real
    // ports are read back from the output. A later start passes the ports found before, so they
    // stay the same.
    const auto portOf = [](const QUrl& origin) { return QString::number(qMax(origin.port(), 0)); };
    _process.start(
        QStringLiteral(QUELM_DEVSERVER_PATH),
        QStringList{QStringLiteral("--port"), portOf(_origin), QStringLiteral("--tls-port"),
                    portOf(_httpsOrigin), QStringLiteral("--data-dir"),
                    _home.filePath(QStringLiteral("server")), QStringLiteral("--dict-dir"),
                    dictionaryDir(), QStringLiteral("--seed-demo"), QStringLiteral("--dev-faults")}
            + extraArguments);
    _output.clear();
    static const QRegularExpression listening(QStringLiteral("listening on (http://[^/\\s]+)"));
    static const QRegularExpression listeningTls(QStringLiteral("listening on (https://[^/\\s]+)"));
    QByteArray output;
    QDeadlineTimer deadline(60000);
    // Output is accumulated across reads and matched as a whole, because a listening line can
    // arrive split over two reads. Only both lines together end the wait; an exited process or 60
    // s ends it with false.
    while (!deadline.hasExpired() && _process.state() != QProcess::NotRunning) {
        _process.waitForReadyRead(200);
        output += _process.readAllStandardOutput();
        const QString text = QString::fromUtf8(output);
        _output = text;
        const auto match = listening.match(text);
        const auto tlsMatch = listeningTls.match(text);
        if (match.hasMatch() && tlsMatch.hasMatch()) {
            _origin = QUrl(match.captured(1));
            _httpsOrigin = QUrl(tlsMatch.captured(1));
            return true;
        }
    }
    qWarning("development server did not start: %s%s", output.constData(),
             _process.readAllStandardError().constData());
    return false;
}

int DevServerProcess::answeredRequests(const QString& path)
{
    // Each call appends the newly read output, so counts cover every request since start. The path
    // is escaped and must be followed by a space and a status, so a longer path that begins with
    // the same text is not counted.
    _output += QString::fromUtf8(_process.readAllStandardOutput());
    const QRegularExpression answered(
        QStringLiteral("\\[devserver\\] [A-Z]+ %1 \\d+ ").arg(QRegularExpression::escape(path)));
    int count = 0;
    for (auto matches = answered.globalMatch(_output); matches.hasNext(); matches.next())
        ++count;
    return count;
}

QUrl DevServerProcess::appOrigin() const
{
    // Without an app host the app uses the plain http origin. With one, the https origin keeps its
    // port and only its host is replaced.
    if (_appHost.isEmpty())
        return _origin;
    QUrl origin = _httpsOrigin;
    origin.setHost(_appHost);
    return origin;
}

namespace {

// curl's arguments for an answer's body alone, with the access token when there is one.
QStringList curlArguments(const QString& bearer)
{
    QStringList arguments{QStringLiteral("-s")};
    if (!bearer.isEmpty())
        arguments << QStringLiteral("-H") << QStringLiteral("Authorization: Bearer ") + bearer;
    return arguments;
}

QByteArray runCurl(const QStringList& arguments)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments);
    // A curl that fails or runs past 60 s gives whatever body it wrote so far, possibly empty,
    // with no error reported.
    curl.waitForFinished(60000);
    return curl.readAllStandardOutput();
}

} // namespace

QByteArray DevServerProcess::post(const QString& path, const QByteArray& json, const QString& bearer) const
{
    return runCurl(curlArguments(bearer)
                   << QStringLiteral("-X") << QStringLiteral("POST") << QStringLiteral("-H")
                   << QStringLiteral("Content-Type: application/json") << QStringLiteral("--data-binary")
                   << QString::fromUtf8(json) << _origin.toString() + path);
}

QByteArray DevServerProcess::get(const QString& path, const QString& bearer) const
{
    return runCurl(curlArguments(bearer) << _origin.toString() + path);
}

QString DevServerProcess::writeAppConfig(const QUrl& feedOrigin) const
{
    const QString path = _home.filePath(QStringLiteral("app_config.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        Json config = Json::object();
        config["apiBaseUrl"] = apiBase().toString().toStdString();
        // The release feed defaults to the app's origin, so the appcast URL follows the API's
        // scheme and host.
        const QUrl origin = feedOrigin.isEmpty() ? appOrigin() : feedOrigin;
        config["appcastUrl"] = (origin.toString() + QStringLiteral("/updates/appcast.xml")).toStdString();
        file.write(QByteArray::fromStdString(config.dump()));
    }
    return path;
}

std::optional<std::pair<QString, QString>> DevServerProcess::demoAccountTokens() const
{
    const Json answer = parseJsonLenient(
        post(QStringLiteral("/api/auth/email/login"),
             R"({"email":"demo@quelm.example","password":"quelm-demo"})"));
    // Both tokens come from the answer's "data" object; when either is missing, no tokens are
    // given.
    const auto token = jsonMemberText(answer.value("data", Json::object()), "token");
    const auto refresh = jsonMemberText(answer.value("data", Json::object()), "refresh_token");
    if (!token || !refresh)
        return std::nullopt;
    return std::pair{*token, *refresh};
}

bool DevServerProcess::signInDemoAccount(MemoryTokenStore& store) const
{
    const auto tokens = demoAccountTokens();
    if (!tokens)
        return false;
    store.set(QString::fromLatin1(TokenStore::accessTokenKey), tokens->first);
    store.set(QString::fromLatin1(TokenStore::refreshTokenKey), tokens->second);
    return true;
}

bool DevServerProcess::signInDemoAccount() const
{
    const auto tokens = demoAccountTokens();
    if (!tokens)
        return false;
    const auto& [token, refresh] = *tokens;
    QSettings preferences(_home.filePath(QStringLiteral("config/Quelm/quelm.conf")),
                          QSettings::IniFormat);
    // Tokens are kept per server; the app moves them from the preferences into the
    // credential store on first read.
    const QString origin =
        AppConfig::parse(
            QByteArray::fromStdString(Json{{"apiBaseUrl", apiBase().toString().toStdString()},
                                           {"appcastUrl", apiBase().toString().toStdString()}}
                                          .dump()))
            .serverOrigin();
    // The origin is derived by the app's own configuration parser from the same API base, so these
    // scoped keys match the ones the app builds when it reads them.
    preferences.setValue(ScopedTokenStore::scopedKey(QStringLiteral("jwt_token"), origin), token);
    preferences.setValue(ScopedTokenStore::scopedKey(QStringLiteral("refresh_token"), origin),
                         refresh);
    preferences.setValue("onboarding_seen_v1", true);
    // sync() writes the file now, so status() reports whether the write succeeded.
    preferences.sync();
    return preferences.status() == QSettings::NoError;
}
