#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The remote-configuration document: one JSON object mapping keys to values. Every value is
// kept as text, the way the service hands values out: strings as they are, numbers and booleans
// in their JSON spelling, arrays and objects as their JSON text; a null is no value. The whole
// document is read or none of it.
class RemoteConfigDocument {
 public:
  using Values = std::map<std::string, std::string>;

  static constexpr std::size_t kMaxBytes = 1 << 20;
  static constexpr std::size_t kMaxKeys = 4096;
  static constexpr std::size_t kMaxKeyLength = 256;
  static constexpr int kMaxDepth = 16;

  // The values, or nothing with the reason in `error`.
  static std::optional<Values> Parse(std::string_view text, std::string& error);
  // The document of these values (the cache file's form).
  static std::string Write(const Values& values);
};

}  // namespace shell
