#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace table {

// The daily-challenge progress file: one compact JSON object whose members are daily deck seeds
// in decimal and whose values are the games of those deals: {"moves": list, "moveCount": N,
// "time": seconds, "scorePenalty": points}, or the saved move list alone (the older form, read without counters). A
// missing file reads as the empty object. A file that isn't a JSON object is never overwritten unseen: the first change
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

  // A day's game left unfinished: its move list and, when kept, its move counter, clock and the
  // points its score lost beside the moves' payments (none in files from before it was kept).
  struct Counters {
    int moves = 0;
    int seconds = 0;
    int scorePenalty = 0;
    bool operator==(const Counters&) const = default;
  };
  struct Game {
    std::string moves;
    std::optional<Counters> counters;
  };

  // The deal's game; no moves and no counters when there is none or it can't be read.
  Game GameOf(int seed) const;
  // The saved move list of the deal, or the empty text.
  std::string Entry(int seed) const { return GameOf(seed).moves; }
  // Sets or removes the deal's member and replaces the file. A failure is logged, never thrown.
  void Set(int seed, const std::string& moves, std::optional<Counters> counters = std::nullopt) const;
  void Remove(int seed) const;

  // The object a file's text holds, within the bounds of outside JSON; nullopt when it is no JSON
  // object. The empty text is the empty object.
  static std::optional<nlohmann::json> ParseObject(std::string_view text);
  // The game one member of the file holds; no moves and no counters when it can't be read.
  static Game GameFrom(const nlohmann::json& member);

 private:
  template <typename Change>
  void Update(Change change) const;

  std::filesystem::path path_;
};

}  // namespace table
