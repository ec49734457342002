#pragma once

#include "platform/installer_hand_off.h"

// Asks Windows whether the installer's Authenticode signature is trusted (WinVerifyTrust) and
// requires its signer to be the signer of the running program; starts it with CreateProcess,
// detached from this process.
class WindowsInstallerHandOff : public InstallerHandOff {
public:
    QCoro::Task<std::optional<QString>> verifySignature(QString filePath) override;
    std::optional<QString> startDetached(const QString& filePath) override;
};
