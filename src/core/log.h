#pragma once

#include <QString>

// One line to the debug log. Lines carry fixed prefixes and never a secret.
void debugLog(const QString& line);
