#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "services/notifications/ISystemdCommand.h"
#include "services/notifications/LocalTime.h"

namespace services::notifications {

// One per-user systemd timer per scheduled notification, so a reminder shows while the game is
// closed: the timer fires at the delivery time (or at the next login when the machine was off)
// and its service runs the game's binary to show the stored notification with that id. Unit
// files are written at once; the manager's commands are gathered and run together by Apply.
class ReminderTimers {
 public:
  struct Config {
    std::filesystem::path unitFolder;       // $XDG_CONFIG_HOME/systemd/user
    std::string unitPrefix;                 // names this data folder's units
    std::vector<std::string> showCommand;   // absolute binary path and fixed arguments; the id follows
  };

  ReminderTimers(Config config, ISystemdCommand& systemctl);

  // Throws std::runtime_error when the command can't be written into a unit file.
  void Add(int id, LocalSeconds when);
  void Remove(int id);
  // Ids that have a timer file of this data folder.
  std::set<int> InstalledIds() const;
  bool IsInstalled(int id) const;
  // Runs what Add and Remove left to do. False when a command failed.
  bool Apply();
  bool HasWork() const { return !toStart_.empty() || !toStop_.empty(); }

  std::string TimerName(int id) const { return config_.unitPrefix + std::to_string(id) + ".timer"; }
  std::string ServiceName(int id) const { return config_.unitPrefix + std::to_string(id) + ".service"; }

  // "$XDG_CONFIG_HOME/systemd/user" from a config home (~/.config when unset).
  static std::filesystem::path UnitFolderFor(const std::filesystem::path& configHome);
  // The application id and a short digest of the data folder, so two data folders never share
  // a unit.
  static std::string UnitPrefixFor(const std::string& applicationId, const std::filesystem::path& dataFolder);
  // One ExecStart= word: quoted, with systemd's specifier and variable signs doubled.
  static std::string QuoteExecWord(const std::string& word);

 private:
  std::string ServiceText(int id) const;
  static std::string TimerText(LocalSeconds when);

  Config config_;
  ISystemdCommand& systemctl_;
  std::set<int> toStart_;
  std::set<int> toStop_;
};

}  // namespace services::notifications
