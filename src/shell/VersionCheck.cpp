/*
 * Decides whether a version text falls below a required minimum by reading it as one decimal
 * number and comparing the two as doubles.
 */
#include "shell/VersionCheck.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/Log.h"

namespace shell {

std::optional<double> ParseVersionNumber(const std::string& text) {
  std::string_view view(text);
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
  // std::from_chars takes a leading minus but no plus, so a plus is dropped first.
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  double value = 0.0;
  const char* end = view.data() + view.size();
  const auto [stop, error] = std::from_chars(view.data(), end, value, std::chars_format::fixed);
  // Parsing must use up the whole text: "1.2.3" stops at the second point and gives empty. The
  // isfinite test is needed because from_chars also reads "inf" and "nan".
  if (view.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool CheckIfNewVersionAvailable(const std::string& current, double minimum) {
  if (minimum == 0.0) return false;
  const std::optional<double> version = ParseVersionNumber(current);
  if (!version) {
    platform::Log::Error("VekoGameManager", "Could not parse update version \"" + current + "\"");
    return false;
  }
  return *version < minimum;
}

}  // namespace shell
