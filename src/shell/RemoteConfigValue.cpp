/*
 * Reads a remote value's text as a number or a boolean on demand and leaves the stored text as it
 * is. The readers drop outer whitespace first, then need the whole remainder to match: " 42 " is
 * 42, but "42px" gives nothing.
 */
#include "shell/RemoteConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace shell {
namespace {

std::string_view Trimmed(const std::string& text) {
  std::string_view view(text);
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
  return view;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  // from_chars takes a minus sign but no plus, so "+5" has to lose its sign to read as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A number too large for T sets error; stop short of end means leftovers, as in "3.5" read as an
  // integer.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

std::optional<std::int64_t> RemoteConfigValue::AsLong() const { return ParseWhole<std::int64_t>(Trimmed(text_)); }

std::optional<double> RemoteConfigValue::AsDouble() const {
  const auto value = ParseWhole<double>(Trimmed(text_));
  // from_chars also accepts "inf" and "nan", which are refused here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<bool> RemoteConfigValue::AsBool() const {
  static constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
  static constexpr std::array<std::string_view, 6> kFalse{"0", "false", "f", "no", "n", "off"};
  const std::string word = Lower(Trimmed(text_));
  if (std::find(kTrue.begin(), kTrue.end(), word) != kTrue.end()) return true;
  if (std::find(kFalse.begin(), kFalse.end(), word) != kFalse.end()) return false;
  return std::nullopt;
}

}  // namespace shell
