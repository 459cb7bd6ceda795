#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace services::localization {

// A language's texts by tag, read from its XML string table: every `string` child of the root
// gives one entry, its `name` attribute the tag and its `text` attribute the text. The root's name
// and any other elements are ignored.
class StringTable {
 public:
  static constexpr std::size_t kMaxBytes = 1024 * 1024;

  // The table of the document; nothing, with the reason in `error`, for a text that is not XML,
  // larger than kMaxBytes, with a tag defined twice or an entry lacking `name` or `text`.
  static std::optional<StringTable> Parse(std::string_view xml, std::string& error);

  // Nothing for an unknown tag.
  std::optional<std::string> Find(std::string_view tag) const;
  const std::map<std::string, std::string, std::less<>>& Entries() const { return entries_; }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace services::localization
