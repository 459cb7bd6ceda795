#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileLock.h"
#include "services/notifications/FreedesktopNotifications.h"
#include "services/notifications/IGameNotificationsPlatform.h"
#include "services/notifications/ISystemdCommand.h"
#include "services/notifications/LocalTime.h"
#include "services/notifications/ReminderStore.h"
#include "services/notifications/ReminderTimers.h"

namespace services::notifications {

// Local notifications on a Linux desktop. Shown through the desktop's notification server;
// scheduled ones wait in the data folder's schedule, each with a per-user systemd timer that
// runs the game's binary to show it while the game is closed. While the game runs, it shows what
// comes due itself (the timers' processes leave those to it).
class DesktopNotificationsPlatform : public IGameNotificationsPlatform {
 public:
  // Held by the running game in the data folder.
  static constexpr const char* kRunningLockName = "notifications.running";

  struct Config {
    std::filesystem::path dataFolder;
    std::filesystem::path configHome;      // where systemd's user units live, under systemd/user
    std::vector<std::string> showCommand;  // the game's absolute path and fixed arguments; the id follows
    std::string busAddress;                // empty: this session's bus
    ISystemdCommand* systemctl = nullptr;  // nullptr: the real systemctl
    NotificationClock clock = NotificationClock::System();
    std::string appName;        // the product's shown name
    std::string applicationId;  // names the icon and desktop entry, and the timer units
  };

  // This process's settings: the running binary, $XDG_CONFIG_HOME (else ~/.config), the
  // product's name and id.
  static Config ForProcess(const std::filesystem::path& dataFolder);

  explicit DesktopNotificationsPlatform(Config config);
  ~DesktopNotificationsPlatform() override;

  bool AreNotificationsEnabled() override;
  void RegisterChannel(const GameNotificationChannel& channel) override;
  const std::string& DefaultChannelId() const override { return defaultChannel_; }
  void SetDefaultChannelId(const std::string& channelId) override { defaultChannel_ = channelId; }
  std::unique_ptr<IGameNotification> CreateNotification() override;
  void ScheduleNotification(IGameNotification& notification) override;
  void CancelNotification(int id) override;
  void DismissNotification(int id) override;
  void CancelAllScheduledNotifications() override;
  void DismissAllDisplayedNotifications() override;
  const IGameNotification* GetLastNotification() const override { return lastOpened_.get(); }
  void OnNotificationReceived(ReceivedHandler handler) override { received_ = std::move(handler); }
  void Update() override;
  // Waits until the service manager has done what earlier frames asked of it.
  void FinishTimerWork() { timers_.Finish(); }

  // The "show one stored notification and exit" mode of the game's binary, run by a timer.
  // Returns the process's exit status: 0 when shown, or left to the running game, or no longer
  // scheduled; 1 when it could not be shown.
  static int ShowStoredNotification(const Config& config, int id);

 private:
  static ReminderTimers::Config TimersConfig(const Config& config);
  int CounterStart();
  static FreedesktopNotifications::Message MessageFor(const Config& config, const ScheduledReminder& entry,
                                                      const GameNotificationChannel* channel);
  void Reconcile();
  void DeliverDue();
  void Change(const std::function<void(ReminderSchedule&)>& change);
  void CloseOnServer(const std::vector<std::uint32_t>& serverIds);
  void OnClosed(std::uint32_t serverId);
  void OnAction(std::uint32_t serverId, const std::string& action);
  std::unique_ptr<IGameNotification> ToNotification(const ScheduledReminder& entry) const;

  Config config_;
  std::unique_ptr<ISystemdCommand> ownSystemctl_;
  ISystemdCommand* systemctl_;
  ReminderStore store_;
  ReminderTimers timers_;
  std::unique_ptr<FreedesktopNotifications> bus_;
  std::optional<platform::FileLock> running_;
  std::optional<bool> enabled_;
  std::map<std::string, GameNotificationChannel> channels_;
  std::string defaultChannel_;
  ReceivedHandler received_;
  std::unique_ptr<IGameNotification> lastOpened_;
  std::optional<LocalSeconds> lastDueCheck_;
};

}  // namespace services::notifications
