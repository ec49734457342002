#pragma once

#include <QCoro/QCoroTask>

#include <QString>

#include <memory>
#include <optional>

// Checks a downloaded installer's code signature and starts it. Backends report errors as
// values and never show anything.
class InstallerHandOff {
public:
    virtual ~InstallerHandOff() = default;

    // None when the file carries a valid code signature of this program's publisher;
    // otherwise why it does not.
    virtual QCoro::Task<std::optional<QString>> verifySignature(QString filePath) = 0;
    // Starts the installer as a process of its own, without arguments, that outlives this one.
    virtual std::optional<QString> startDetached(const QString& filePath) = 0;
};

// The backend of the platform the program was built for.
std::unique_ptr<InstallerHandOff> createInstallerHandOff();
