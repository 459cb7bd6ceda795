#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace table {

// The daily-challenge progress file: one compact JSON object whose members are daily deck seeds
// in decimal and whose values are the saved move lists of those deals. A missing file reads as
// the empty object. A file that isn't a JSON object is never overwritten unseen: the first change
// keeps a copy of it beside it (CorruptCopyPath) and starts again from the empty object.
class DailyChallengeSave {
 public:
  static constexpr const char* kFileName = "daily_challenges.json";

  explicit DailyChallengeSave(std::filesystem::path path) : path_(std::move(path)) {}
  // The file in a data folder.
  static DailyChallengeSave InFolder(const std::filesystem::path& folder);

  const std::filesystem::path& Path() const { return path_; }
  // Where the copy of an unreadable file goes: the file's name with ".corrupt", numbered when
  // an earlier copy is there.
  std::filesystem::path CorruptCopyPath() const;

  // The saved move list of the deal, or the empty text.
  std::string Entry(int seed) const;
  // Sets or removes the deal's member and replaces the file. A failure is logged, never thrown.
  void Set(int seed, const std::string& moves) const;
  void Remove(int seed) const;

  // The object a file's text holds, within the bounds of outside JSON; nullopt when it is no JSON
  // object. The empty text is the empty object.
  static std::optional<nlohmann::json> ParseObject(std::string_view text);

 private:
  template <typename Change>
  void Update(Change change) const;

  std::filesystem::path path_;
};

}  // namespace table
