#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "services/notifications/ISystemdCommand.h"
#include "services/notifications/LocalTime.h"

namespace services::notifications {

// One per-user systemd timer per scheduled notification, so a reminder shows while the game is
// closed: the timer fires at the delivery time (or at the next login when the machine was off)
// and its service runs the game's binary to show the stored notification with that id. Unit
// files are written at once; the manager's commands are gathered and run together by Apply, or
// by StartApply on a worker so the frame loop never waits for the service manager.
class ReminderTimers {
 public:
  struct Config {
    std::filesystem::path unitFolder;       // $XDG_CONFIG_HOME/systemd/user
    std::string unitPrefix;                 // names this data folder's units
    std::vector<std::string> showCommand;   // absolute binary path and fixed arguments; the id follows
  };

  ReminderTimers(Config config, ISystemdCommand& systemctl);
  ~ReminderTimers();
  ReminderTimers(const ReminderTimers&) = delete;
  ReminderTimers& operator=(const ReminderTimers&) = delete;

  // Throws std::runtime_error when the command can't be written into a unit file.
  void Add(int id, LocalSeconds when);
  void Remove(int id);
  // Ids that have a timer file of this data folder.
  std::set<int> InstalledIds();
  bool IsInstalled(int id);
  // Runs what Add and Remove left to do, after any work already started. False when a command
  // failed.
  bool Apply();
  // Starts what Add and Remove left to do on a worker and returns at once. Every other call
  // first waits for it, so files and commands never cross.
  void StartApply();
  // Waits for the worker; false when one of its commands failed (logged here, on the caller's
  // thread).
  bool Finish();
  bool HasWork() const { return !toStart_.empty() || !toStop_.empty(); }

  std::string TimerName(int id) const { return config_.unitPrefix + std::to_string(id) + ".timer"; }
  std::string ServiceName(int id) const { return config_.unitPrefix + std::to_string(id) + ".service"; }

  // "$XDG_CONFIG_HOME/systemd/user" from a config home (~/.config when unset).
  static std::filesystem::path UnitFolderFor(const std::filesystem::path& configHome);
  // The application id and a short digest of the data folder, so two data folders never share
  // a unit.
  static std::string UnitPrefixFor(const std::string& applicationId, const std::filesystem::path& dataFolder);
  // One ExecStart= word: quoted, with systemd's specifier and variable signs doubled, and bytes
  // that are not UTF-8 (or are control characters) as C escapes, so any path loads.
  static std::string QuoteExecWord(const std::string& word);

 private:
  struct Work {
    std::set<int> start;
    std::set<int> stop;
  };

  std::string ServiceText(int id) const;
  static std::string TimerText(LocalSeconds when);
  Work TakeWork();
  // Runs one batch; the verbs that failed.
  std::vector<std::string> Run(const Work& work);
  static bool Report(const std::vector<std::string>& failed);

  Config config_;
  ISystemdCommand& systemctl_;
  std::set<int> toStart_;
  std::set<int> toStop_;
  std::thread worker_;
  std::vector<std::string> workerFailed_;
};

}  // namespace services::notifications
