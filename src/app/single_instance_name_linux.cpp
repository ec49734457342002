#include "app/single_instance_name.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

QString perUserServerName(const QString& name)
{
    // A bare name is a socket in the shared temporary folder. The runtime folder belongs to the
    // user alone (Qt checks its owner and its 0700 mode); without one, the user id at least
    // keeps two users' names apart.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(name);
    return name + QLatin1Char('_') + QString::number(::getuid());
}
