#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The folder where the game keeps everything it writes: preferences, the daily file, logs.
// Chosen from, in this order: the --data-dir option, FREECELL_DATA_DIR, $XDG_DATA_HOME/freecell,
// ~/.local/share/freecell. The folder is created when first asked for.
class DataFolder {
 public:
  // Where the path may come from; empty texts count as unset.
  struct Sources {
    std::optional<std::string> option;
    std::optional<std::string> dataDirEnv;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
  };

  // The path the sources name. Throws std::runtime_error when none of them gives one.
  static std::filesystem::path Resolve(const Sources& sources);
  // The sources of this process: the option as given, the environment, the password entry's home.
  static Sources FromEnvironment(std::optional<std::string> option);

  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
  static DataFolder ForProcess(std::optional<std::string> option) { return DataFolder(Resolve(FromEnvironment(option))); }

  const std::filesystem::path& Path() const { return path_; }
  // Creates the folder (and its parents) when missing and returns it. Throws when it can't.
  const std::filesystem::path& Ensure() const;
  // The path of a file in the folder; ensures the folder.
  std::filesystem::path File(const std::string& name) const { return Ensure() / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform
