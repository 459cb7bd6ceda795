/*
 * Chooses the folder for the game's data and creates it when needed. FromEnvironment() gathers the
 * candidates, Resolve() picks the first usable one without touching the disk, and Ensure() makes
 * the folder. An empty candidate counts as unset, so the choice falls through to the next.
 */
#include "platform/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kAppFolder = "freecell";

std::optional<std::string> NonEmpty(const std::optional<std::string>& text) {
  if (text && !text->empty()) return text;
  return std::nullopt;
}

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> PasswordHome() {
  const passwd* entry = getpwuid(getuid());
  if (!entry || !entry->pw_dir) return std::nullopt;
  // The entry lives in storage that a later getpwuid() may overwrite, so the path is copied out.
  return std::string(entry->pw_dir);
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const Sources& sources) {
  // The option and the game's own variable name the folder itself and are taken as given, while
  // the XDG and home choices get kAppFolder added: a home of /home/me gives
  // /home/me/.local/share/freecell.
  if (auto option = NonEmpty(sources.option)) return *option;
  if (auto env = NonEmpty(sources.dataDirEnv)) return *env;
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (auto xdg = NonEmpty(sources.xdgDataHome); xdg && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / kAppFolder;
  }
  if (auto home = NonEmpty(sources.home)) return std::filesystem::path(*home) / ".local" / "share" / kAppFolder;
  throw std::runtime_error("No data folder: give --data-dir or set FREECELL_DATA_DIR, XDG_DATA_HOME or HOME");
}

DataFolder::Sources DataFolder::FromEnvironment(std::optional<std::string> option) {
  Sources sources;
  sources.option = std::move(option);
  sources.dataDirEnv = Env("FREECELL_DATA_DIR");
  sources.xdgDataHome = Env("XDG_DATA_HOME");
  // An empty HOME has to become nullopt here, or the password entry would not be asked.
  sources.home = NonEmpty(Env("HOME"));
  if (!sources.home) sources.home = PasswordHome();
  return sources;
}

const std::filesystem::path& DataFolder::Ensure() const {
  std::error_code error;
  // A folder that is already there keeps its permissions; only the branch below sets them.
  if (!std::filesystem::exists(path_, error)) {
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
    // The player's data is the player's alone, whatever the umask.
    if (!error && mkdir(path_.c_str(), 0700) != 0 && errno != EEXIST) error = std::error_code(errno, std::generic_category());
    // The umask may have taken bits from the mode given to mkdir, and chmod sets 0700 exactly.
    if (!error) chmod(path_.c_str(), 0700);
  }
  if (error || !std::filesystem::is_directory(path_)) {
    throw std::runtime_error("Can't create the data folder " + path_.string() + ": " +
                             (error ? error.message() : "not a folder"));
  }
  return path_;
}

}  // namespace platform
