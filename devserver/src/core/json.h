#pragma once

#include <nlohmann/json.hpp>

namespace devserver {

// Keeps key order on the wire, so answers read the way they are built.
using Json = nlohmann::ordered_json;

} // namespace devserver
