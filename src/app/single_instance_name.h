#pragma once

#include <QString>

// The name a single-instance guard listens under for `name`, one per user: another user of the
// same machine can neither answer in place of the running instance nor keep it from listening.
// On Linux a socket in the user's own runtime folder, on Windows a pipe carrying the user's
// name.
QString perUserServerName(const QString& name);
