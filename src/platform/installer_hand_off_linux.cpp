/*
 * Checks a downloaded installer by running osslsigncode verify as a child process against a CA
 * file, then reads its output for signer common names and requires each one to equal the publisher
 * fixed at build time. verifySignature drives the process asynchronously and hands the exit result
 * and report text to the static reportProblem, which uses signerNames. startDetached passes an
 * accepted file to xdg-open.
 */
#include "platform/installer_hand_off_linux.h"

#include <QCoroProcess>
#include <QProcess>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

QString caFile()
{
    // An empty variable counts as unset.
    const QString fromEnvironment = qEnvironmentVariable("SSL_CERT_FILE");
    return fromEnvironment.isEmpty() ? QStringLiteral("/etc/ssl/certs/ca-certificates.crt")
                                     : fromEnvironment;
}

} // namespace

std::unique_ptr<InstallerHandOff> createInstallerHandOff()
{
    return std::make_unique<OsslsigncodeHandOff>(QStringLiteral(QUELM_UPDATE_PUBLISHER));
}

OsslsigncodeHandOff::OsslsigncodeHandOff(QString publisher)
    : _publisher(std::move(publisher))
{
}

// Example: a subject "/C=XX/O=Org/CN=Name" yields "Name". With several CN parts the last one wins,
// and a subject without one adds an empty name, so the list keeps one entry per signature.
QStringList OsslsigncodeHandOff::signerNames(const QString& verifyReport)
{
    // Each signature's report names its signer first:
    //   Signer's certificate: / ---- / Signer #0: / Subject: /C=../O=../CN=Name
    static const QRegularExpression signer(
        QStringLiteral(R"(Signer's certificate:\s*-*\s*Signer #0:\s*Subject:\s*([^\n]*))"));
    static const QRegularExpression commonName(QStringLiteral("(?:^|/)CN=([^/]*)"));
    QStringList names;
    for (auto it = signer.globalMatch(verifyReport); it.hasNext();) {
        const QString subject = it.next().captured(1).trimmed();
        QString name;
        for (auto cn = commonName.globalMatch(subject); cn.hasNext();)
            name = cn.next().captured(1);
        names.append(name);
    }
    return names;
}

std::optional<QString> OsslsigncodeHandOff::reportProblem(bool verified, const QString& report,
                                                          const QString& publisher)
{
    if (!verified)
        return QStringLiteral("the code signature does not verify");
    const QStringList signers = signerNames(report);
    if (signers.isEmpty())
        return QStringLiteral("the file names no signer");
    // One foreign signer fails the check even beside one that matches the publisher.
    for (const QString& signer : signers) {
        if (signer != publisher)
            return QStringLiteral("signed by \"%1\", not \"%2\"").arg(signer, publisher);
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> OsslsigncodeHandOff::verifySignature(QString filePath)
{
    // Copied into the coroutine frame before the first suspension, so nothing after the waits
    // reads the object's members.
    const QString publisher = _publisher;
    QProcess process;
    // Merged channels let readAll collect the report whether osslsigncode writes it to stdout or
    // stderr.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Built before the wait: no literal may be a temporary across it.
    const QString program = QStringLiteral("osslsigncode");
    const QStringList arguments{QStringLiteral("verify"), QStringLiteral("-CAfile"), caFile(),
                                QStringLiteral("-in"), filePath};
    const bool started = co_await qCoro(process).start(program, arguments);
    std::optional<QString> problem;
    if (!started) {
        problem = QStringLiteral("cannot run osslsigncode: ") + process.errorString();
    } else {
        // Bounded at 120 seconds; a timeout is reported as not finishing rather than as a failed
        // verification.
        const bool finished = co_await qCoro(process).waitForFinished(120s);
        if (!finished)
            problem = QStringLiteral("osslsigncode did not finish");
        else
            problem = reportProblem(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                                    QString::fromUtf8(process.readAll()), publisher);
    }
    co_return problem;
}

std::optional<QString> OsslsigncodeHandOff::startDetached(const QString& filePath)
{
    // Only the start of xdg-open is checked; what it then does with the file is not awaited.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {filePath}))
        return QStringLiteral("cannot start xdg-open for ") + filePath;
    return std::nullopt;
}
