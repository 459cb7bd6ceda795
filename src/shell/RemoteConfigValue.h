#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace shell {

// One remote value as the configuration service hands it out: its text, readable as a 64-bit
// integer, a double or a boolean when the text is one. Where it came from tells a server value
// from a registered default and from nothing at all.
class RemoteConfigValue {
 public:
  enum class Source { Static, Default, Remote };

  RemoteConfigValue() = default;
  RemoteConfigValue(std::string text, Source source) : text_(std::move(text)), source_(source) {}

  const std::string& AsString() const { return text_; }
  // Empty when the text is not that kind of value.
  std::optional<std::int64_t> AsLong() const;
  std::optional<double> AsDouble() const;
  // "true"/"false" and the usual spellings of each ("1", "yes", "on"...), in any case.
  std::optional<bool> AsBool() const;
  Source GetSource() const { return source_; }
  // Neither the server nor a default gave a value.
  bool IsEmpty() const { return source_ == Source::Static; }

 private:
  std::string text_;
  Source source_ = Source::Static;
};

}  // namespace shell
