#pragma once

#include "platform/installer_hand_off.h"

// Checks the installer's Authenticode signature with osslsigncode against the system's CA
// store (the file OpenSSL names, or $SSL_CERT_FILE), and requires every signer to be
// `publisher`. A valid file goes to the desktop's opener for its type, which runs Windows
// programs where the desktop has a handler for them.
class OsslsigncodeHandOff : public InstallerHandOff {
public:
    explicit OsslsigncodeHandOff(QString publisher);

    QCoro::Task<std::optional<QString>> verifySignature(QString filePath) override;
    std::optional<QString> startDetached(const QString& filePath) override;

    // The common names of the signers in osslsigncode's report, one per signature.
    static QStringList signerNames(const QString& verifyReport);
    // What is wrong with a file whose check ended as `verified` with `report`; none when it is
    // signed by `publisher` alone.
    static std::optional<QString> reportProblem(bool verified, const QString& report,
                                                const QString& publisher);

private:
    QString _publisher;
};
