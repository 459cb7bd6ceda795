/*
 * Finds, reads and parses assets below a root folder, keeping each result in a map under the name
 * asked for. Text, Json and Xml look in their own map first; on a miss ReadFile gets the path from
 * Locate and throws when there is none. The returned references point into the maps, so they hold
 * only until ClearCache or SetRoot empties them.
 */
#include "platform/Resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/Log.h"

namespace platform {

std::filesystem::path Resources::DefaultRoot() {
  // An installed game has its assets in the prefix's data folder, one level above its programs'
  // folder; a game run where it was built reads the source tree's folder.
  static const std::filesystem::path root = [] {
    // With an error code these lookups don't throw; a failed one falls through to the build's
    // folder.
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const auto installed = program.parent_path().parent_path() / FREECELL_INSTALLED_ASSETS;
      if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return std::filesystem::path(FREECELL_ASSETS_DIR);
  }();
  return root;
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

// Defined here, where pugi::xml_document is complete: unique_ptr must see the whole type to delete
// it.
Resources::~Resources() = default;

void Resources::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  // Entries are keyed by name, not path, so an old one would answer for the new folder.
  ClearCache();
}

void Resources::ClearCache() {
  texts_.clear();
  jsons_.clear();
  xmls_.clear();
}

std::filesystem::path Resources::Locate(std::string_view name, std::string_view extension) const {
  std::error_code ec;
  std::filesystem::path exact = root_ / std::filesystem::path(name);
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  if (!extension.empty()) {
    std::filesystem::path withExtension = root_ / std::filesystem::path(std::string(name).append(extension));
    if (std::filesystem::is_regular_file(withExtension, ec)) return withExtension;
  }
  return {};
}

// No extension is tried: with only a.json on disk, "a" is absent here though Json("a") loads it.
bool Resources::Exists(std::string_view name) const { return !Locate(name, {}).empty(); }

std::string Resources::ReadFile(std::string_view name, std::string_view extension) {
  const std::filesystem::path path = Locate(name, extension);
  if (path.empty()) {
    throw std::runtime_error("Resource not found: " + std::string(name) + " (in " + root_.string() + ")");
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (!in && !in.eof()) throw std::runtime_error("Resource can't be read: " + std::string(name));
  ++fileReads_;
  Log::Debug("Resources", "Loaded " + path.string());
  return content.str();
}

const std::string& Resources::Text(std::string_view name) {
  if (auto it = texts_.find(name); it != texts_.end()) return it->second;
  // A throwing read adds no entry, so the next call tries the disk again.
  return texts_.emplace(std::string(name), ReadFile(name, {})).first->second;
}

const nlohmann::json& Resources::Json(std::string_view name) {
  if (auto it = jsons_.find(name); it != jsons_.end()) return *it->second;
  const std::string text = ReadFile(name, ".json");
  // The false turns off the parser's exceptions, so the error thrown below can name the asset.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) throw std::runtime_error("Resource is not valid JSON: " + std::string(name));
  return *jsons_.emplace(std::string(name), std::make_unique<nlohmann::json>(std::move(parsed))).first->second;
}

const pugi::xml_document& Resources::Xml(std::string_view name) {
  if (auto it = xmls_.find(name); it != xmls_.end()) return *it->second;
  const std::string text = ReadFile(name, ".xml");
  auto document = std::make_unique<pugi::xml_document>();
  // load_buffer parses its own copy, so the document outlives text.
  const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
  if (!result) {
    throw std::runtime_error("Resource is not valid XML: " + std::string(name) + " (" + result.description() + ")");
  }
  return *xmls_.emplace(std::string(name), std::move(document)).first->second;
}

}  // namespace platform
