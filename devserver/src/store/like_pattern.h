#pragma once

#include <string>

namespace devserver {

// A LIKE pattern (with ESCAPE '\') matching any text that contains the given text literally,
// so "%" or "_" typed by a user match themselves.
std::string containsPattern(const std::string& text);

} // namespace devserver
