#include "table/DailyChallengeSave.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "platform/BoundedJson.h"
#include "platform/Log.h"
#include "platform/SetAside.h"

namespace table {
namespace {

constexpr const char* kTag = "SolitaireStageViewHelperClass";

// The file's text; nullopt when there is no file. Throws when it is there but can't be read, so
// that it is never taken for a missing one and overwritten.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (std::filesystem::exists(path)) throw std::runtime_error("can't read " + path.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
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

std::string DailyChallengeSave::Entry(int seed) const {
  std::optional<nlohmann::json> file;
  try {
    file = ParseFile(ReadText(path_));
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, e.what());
    return "";
  }
  if (!file) {
    platform::Log::Warning(kTag, "daily challenge file is not a JSON object, read as empty: " + path_.string());
    return "";
  }
  const auto member = file->find(std::to_string(seed));
  if (member == file->end() || !member->is_string()) return "";
  return member->get<std::string>();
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

void DailyChallengeSave::Set(int seed, const std::string& moves) const {
  Update([&](nlohmann::json& file) { file[std::to_string(seed)] = moves; });
}

void DailyChallengeSave::Remove(int seed) const {
  Update([&](nlohmann::json& file) { file.erase(std::to_string(seed)); });
}

}  // namespace table
