#include "table/DailyChallengeSave.h"

#include <limits>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "platform/BoundedJson.h"
#include "platform/DataFile.h"
#include "platform/Log.h"
#include "platform/SetAside.h"

namespace table {
namespace {

constexpr const char* kTag = "SolitaireStageViewHelperClass";

// The file's text; nullopt when there is no file. A FIFO, a device, a link or a file past the
// bound is moved aside and read as no file. Throws when it is there but can't be read or moved,
// so that it is never taken for a missing one and overwritten.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  platform::DataFile::Text file = platform::DataFile::Read(path, platform::JsonBounds{}.maxBytes);
  if (file.IsRead()) return std::move(file.text);
  if (!file.IsRefused()) return std::nullopt;
  platform::DataFile::MoveAside(path, file.refusal, kTag);
  return std::nullopt;
}

// The object of a file that may be missing; no file at all is the empty object.
std::optional<nlohmann::json> ParseFile(const std::optional<std::string>& text) {
  return DailyChallengeSave::ParseObject(text ? std::string_view(*text) : std::string_view());
}

}  // namespace

std::optional<nlohmann::json> DailyChallengeSave::ParseObject(std::string_view text) {
  if (text.empty()) return nlohmann::json::object();
  nlohmann::json parsed = platform::ParseBoundedJson(text);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

DailyChallengeSave DailyChallengeSave::InFolder(const std::filesystem::path& folder) {
  return DailyChallengeSave(std::filesystem::path(folder.string() + "/" + kFileName));
}

std::filesystem::path DailyChallengeSave::CorruptCopyPath() const { return platform::SetAside::FreeName(path_); }

namespace {

// A counter as stored: a whole number from 0 to INT_MAX, else nothing.
std::optional<int> CounterOf(const nlohmann::json& game, const char* name) {
  const auto value = game.find(name);
  if (value == game.end() || !value->is_number_integer()) return std::nullopt;
  const auto number = value->get<long long>();
  if (number < 0 || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

DailyChallengeSave::Game DailyChallengeSave::GameFrom(const nlohmann::json& member) {
  if (member.is_string()) return {member.get<std::string>(), std::nullopt};
  if (!member.is_object()) return {};
  const auto moves = member.find("moves");
  if (moves == member.end() || !moves->is_string()) return {};
  DailyChallengeSave::Game game{moves->get<std::string>(), std::nullopt};
  const auto count = CounterOf(member, "moveCount");
  const auto seconds = CounterOf(member, "time");
  if (!count || !seconds) return game;
  // Absent in files written before it was kept; out of range, the game keeps its score.
  game.counters = DailyChallengeSave::Counters{*count, *seconds, CounterOf(member, "scorePenalty").value_or(0)};
  return game;
}

DailyChallengeSave::Game DailyChallengeSave::GameOf(int seed) const {
  std::optional<nlohmann::json> file;
  try {
    file = ParseFile(ReadText(path_));
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, e.what());
    return {};
  }
  if (!file) {
    platform::Log::Warning(kTag, "daily challenge file is not a JSON object, read as empty: " + path_.string());
    return {};
  }
  const auto member = file->find(std::to_string(seed));
  if (member == file->end()) return {};
  return GameFrom(*member);
}

template <typename Change>
void DailyChallengeSave::Update(Change change) const {
  try {
    const std::optional<std::string> text = ReadText(path_);
    std::optional<nlohmann::json> file = ParseFile(text);
    if (!file) {
      // Keep what was there before it is replaced; a failed copy stops the write.
      const std::filesystem::path copy = CorruptCopyPath();
      std::filesystem::copy_file(path_, copy);
      platform::Log::Error(kTag, "daily challenge file is not a JSON object; kept as " + copy.string() +
                                     " and started anew");
      file = nlohmann::json::object();
    }
    change(*file);
    platform::AtomicFile::Replace(path_, file->dump());
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, std::string("exception occured while saving game : ") + e.what());
  }
}

void DailyChallengeSave::Set(int seed, const std::string& moves, std::optional<Counters> counters) const {
  Update([&](nlohmann::json& file) {
    nlohmann::json& member = file[std::to_string(seed)];
    if (!counters) {
      member = moves;
      return;
    }
    member = {{"moves", moves},
              {"moveCount", counters->moves},
              {"time", counters->seconds},
              {"scorePenalty", counters->scorePenalty}};
  });
}

void DailyChallengeSave::Remove(int seed) const {
  Update([&](nlohmann::json& file) { file.erase(std::to_string(seed)); });
}

}  // namespace table
