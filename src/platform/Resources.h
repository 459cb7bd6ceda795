#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Declared only: most of the game includes this header through World.h, and only the few files
// that read an asset's document need the parsers' headers.
namespace pugi {
class xml_document;
}  // namespace pugi

namespace platform {

// Assets loaded by name from the assets folder on first use and cached. A name is a path
// relative to the folder ("strings/en.xml"); Json and Xml also find "name.json" / "name.xml"
// when the name is given without its extension. A missing or unreadable asset throws
// std::runtime_error with the name in the message.
class Resources {
 public:
  // The assets folder of the build tree (or the installed one).
  static std::filesystem::path DefaultRoot();

  explicit Resources(std::filesystem::path root = DefaultRoot());
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // Changes the folder and forgets everything cached.
  void SetRoot(std::filesystem::path root);

  const std::string& Text(std::string_view name);
  const nlohmann::json& Json(std::string_view name);
  const pugi::xml_document& Xml(std::string_view name);
  bool Exists(std::string_view name) const;

  void ClearCache();
  // How many files have been read from disk; the cache keeps this from growing on repeats.
  int FileReads() const { return fileReads_; }

 private:
  std::filesystem::path Locate(std::string_view name, std::string_view extension) const;
  std::string ReadFile(std::string_view name, std::string_view extension);

  std::filesystem::path root_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> jsons_;
  std::map<std::string, std::unique_ptr<pugi::xml_document>, std::less<>> xmls_;
  int fileReads_ = 0;
};

}  // namespace platform
