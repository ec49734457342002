/*
 * Creates one subfolder per environment variable inside a temporary directory. It can point the
 * variables at those subfolders in a child's environment or in this process.
 */
#include "temp_home.h"

#include <QDir>

namespace {

// Pairs of an environment variable and the subfolder it will point to.
const char* const folderVariables[][2] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_DATA_HOME", "data"},
    {"XDG_CACHE_HOME", "cache"},
    {"XDG_RUNTIME_DIR", "runtime"},
    {"TMPDIR", "tmp"},
};

} // namespace

TempHome::TempHome()
{
    for (const auto& [variable, folder] : folderVariables) {
        QDir(_dir.path()).mkpath(QString::fromLatin1(folder));
        // Owner-only access (0700), the mode XDG_RUNTIME_DIR requires.
        QFile::setPermissions(_dir.filePath(QString::fromLatin1(folder)),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QProcessEnvironment TempHome::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [variable, folder] : folderVariables)
        environment.insert(QString::fromLatin1(variable),
                           QDir(_dir.path()).filePath(QString::fromLatin1(folder)));
    return environment;
}

void TempHome::applyToCurrentProcess() const
{
    for (const auto& [variable, folder] : folderVariables)
        qputenv(variable, QDir(_dir.path()).filePath(QString::fromLatin1(folder)).toLocal8Bit());
}
