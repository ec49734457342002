/*
 * Locates the screenshot folder and makes sure it is private before it is used.
 * ensurePrivateFolder either creates the folder with owner-only permissions or vets an existing
 * one. It checks that the existing path is a real directory, not a link, that the current user
 * owns it, and that it is closed to group and others. Any failure throws ScreenshotFolderError
 * through refuse, with the folder and the reason in the message.
 */
#include "services/translate/screenshot_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Read, write and execute for the owner only, which is mode 0700.
constexpr QFileDevice::Permissions ownerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions groupOrOthers = QFileDevice::ReadGroup
    | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::WriteOther | QFileDevice::ExeOther;

[[noreturn]] void refuse(const QString& folder, const char* reason)
{
    throw ScreenshotFolderError(
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), QString::fromUtf8(reason))
            .toStdString());
}

bool ownedByAnotherUser(const QFileInfo& info)
{
#ifdef Q_OS_UNIX
    // Compares against the effective user id, which is the identity the process writes files as.
    return info.ownerId() != ::geteuid();
#else
    // Elsewhere the per-user data folder is private to its user already.
    Q_UNUSED(info);
    return false;
#endif
}

} // namespace

QString screenshotFolderPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("quelm_screenshots"));
}

QString ensurePrivateFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // QFileInfo::exists follows links, so a dangling link looks missing. The isSymLink test sends
    // it on to be refused instead of creating a folder through it. Only the last folder gets
    // ownerOnly; any parent folders mkpath creates get default permissions.
    if (!QFileInfo::exists(folder) && !info.isSymLink()) {
        if (!QDir().mkpath(info.absolutePath())
            || !QDir().mkdir(info.absoluteFilePath(), ownerOnly))
            refuse(folder, "the folder cannot be created");
        return folder;
    }
    if (info.isSymLink() || !info.isDir())
        refuse(folder, "this is not a folder of its own");
    if (ownedByAnotherUser(info))
        refuse(folder, "the folder belongs to another user");
    // A folder left open by an earlier version is closed to others.
    if ((info.permissions() & groupOrOthers) && !QFile::setPermissions(folder, ownerOnly))
        refuse(folder, "the folder cannot be made private");
    return folder;
}
