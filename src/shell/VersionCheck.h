#pragma once

#include <optional>
#include <string>

namespace shell {

// Whether the running version is below the lowest one the remote configuration accepts. The
// version text is read as one decimal number ("1.2"), the form the product's versions take; a
// minimum of 0 asks nothing, and text that isn't one number is logged and asks nothing.
bool CheckIfNewVersionAvailable(const std::string& current, double minimum);

// The version text as a number ("en-US" digits and point); empty when it is not one.
std::optional<double> ParseVersionNumber(const std::string& text);

}  // namespace shell
