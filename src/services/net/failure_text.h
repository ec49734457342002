#pragma once

#include <QString>

#include <exception>

// The text form of any failure a call can end with: a service failure's own, else
// "Exception: " followed by its description.
QString failureTextForm(const std::exception& error);
