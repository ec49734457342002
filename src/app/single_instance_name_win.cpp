#include "app/single_instance_name.h"

QString perUserServerName(const QString& name)
{
    // Pipe names are shared by every session of the machine; the pipe's access list (the
    // guard's user-only option) keeps other users out, and the user's name keeps their
    // instances from colliding with this one.
    const QString user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? name : name + QLatin1Char('_') + user;
}
