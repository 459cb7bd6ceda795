/*
 * Looks up and removes saved daily games by parsing the whole file on each call, keeping no copy
 * between calls. Text that is not valid JSON makes Entry throw to its caller, while Remove catches
 * and logs it.
 */
#include "control/stage/DailyChallengeFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace control {
namespace {

constexpr const char* kTag = "StageManager";

nlohmann::json Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return nlohmann::json::object();
  std::stringstream text;
  text << in.rdbuf();
  // Parsing empty text would throw, so an empty file counts as having no entries.
  if (text.str().empty()) return nlohmann::json::object();
  return nlohmann::json::parse(text.str());
}

}  // namespace

std::string DailyChallengeFile::Entry(int seed) const {
  const nlohmann::json file = Read(path_);
  const auto member = file.find(std::to_string(seed));
  if (member == file.end() || !member->is_string()) return "";
  return member->get<std::string>();
}

void DailyChallengeFile::Remove(int seed) const {
  try {
    // If parsing throws, the file is left as it was, since the replacement comes after it.
    nlohmann::json file = Read(path_);
    file.erase(std::to_string(seed));
    platform::AtomicFile::Replace(path_, file.dump());
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, std::string("exception occured while saving game : ") + e.what());
  }
}

}  // namespace control
