#pragma once

#include "platform/installer_hand_off.h"

#include <QStringList>

// Verifies with the scripted answer and records what it was asked to start.
class FakeInstallerHandOff : public InstallerHandOff {
public:
    std::optional<QString> signatureError;
    QStringList verified;
    QStringList started;

    QCoro::Task<std::optional<QString>> verifySignature(QString filePath) override
    {
        verified.append(filePath);
        co_return signatureError;
    }
    std::optional<QString> startDetached(const QString& filePath) override
    {
        started.append(filePath);
        return std::nullopt;
    }
};
