#pragma once

#include <QString>

#include <exception>

// The text form a screen shows for any failure: a ServiceFailure's own text form ("Exception: "
// and its message, or an AuthException's message alone), otherwise what the error says.
QString failureTextForm(const std::exception& error);
