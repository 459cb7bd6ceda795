#pragma once

#include <string>
#include <vector>

namespace platform {

// Puts values[i] in place of every "{i}" of the text. A placeholder without a value, or one
// that is not a number, stays as written.
std::string FormatPlaceholders(std::string text, const std::vector<std::string>& values);

}  // namespace platform
