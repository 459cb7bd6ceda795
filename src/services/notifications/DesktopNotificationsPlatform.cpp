#include "services/notifications/DesktopNotificationsPlatform.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "services/notifications/SystemctlCommand.h"

namespace services::notifications {
namespace {

using platform::Log;

constexpr const char* kTag = "Veko Notifications :";
constexpr const char* kShowOption = "--show-notification";

// Reminders stay on screen until the player closes them or the game dismisses them at its start.
constexpr std::int32_t kExpireNever = 0;

// The levels are those of the desktop notification specification: 0 low, 1 normal, 2 critical.
// High priority is tested before the style, so a high-priority channel with style None still gives
// 2. Without a channel the result is normal.
std::uint8_t UrgencyOf(const GameNotificationChannel* channel) {
  if (!channel) return 1;
  if (channel->HighPriority) return 2;
  return channel->Style == NotificationStyle::None ? 0 : 1;
}

}  // namespace

DesktopNotificationsPlatform::Config DesktopNotificationsPlatform::ForProcess(const std::filesystem::path& dataFolder) {
  Config config;
  config.dataFolder = dataFolder;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // A relative $XDG_CONFIG_HOME is passed over, as the XDG rules ask, and $HOME is tried instead.
  // With neither usable, configHome stays empty and AreNotificationsEnabled() answers false.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) config.configHome = xdg;
  else if (home && *home) config.configHome = std::filesystem::path(home) / ".config";
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  // The path ends up in a timer's command, which doesn't start in the game's working directory, so
  // a relative folder would be looked up in the wrong place.
  std::filesystem::path folder = std::filesystem::absolute(dataFolder, error);
  if (error) folder = dataFolder;
  config.showCommand = {binary.string(), "--data-dir", folder.string(), kShowOption};
  config.appName = platform::product::kName;
  config.applicationId = platform::product::kApplicationId;
  return config;
}

ReminderTimers::Config DesktopNotificationsPlatform::TimersConfig(const Config& config) {
  return {ReminderTimers::UnitFolderFor(config.configHome),
          ReminderTimers::UnitPrefixFor(config.applicationId, config.dataFolder), config.showCommand};
}

DesktopNotificationsPlatform::DesktopNotificationsPlatform(Config config)
    : config_(std::move(config)),
      ownSystemctl_(config_.systemctl ? nullptr : std::make_unique<SystemctlCommand>()),
      systemctl_(config_.systemctl ? config_.systemctl : ownSystemctl_.get()),
      store_(config_.dataFolder, [this] { return CounterStart(); }, true),
      timers_(TimersConfig(config_), *systemctl_) {
  std::filesystem::create_directories(config_.dataFolder);
  running_ = platform::FileLock::Take(config_.dataFolder / kRunningLockName);
  bus_ = std::make_unique<FreedesktopNotifications>(config_.busAddress);
  bus_->onClosed = [this](std::uint32_t id, std::uint32_t) { OnClosed(id); };
  bus_->onAction = [this](std::uint32_t id, const std::string& action) { OnAction(id, action); };
  try {
    Reconcile();
    store_.Commit();
  } catch (const std::exception& e) {
    Log::Error(kTag, std::string("can't check the schedule: ") + e.what());
  }
}

// Writes the schedule before the timers, so that a timer firing later finds its entry. Each step
// has its own try block: a failed write must not keep the timer work from being done, and an
// exception leaving a destructor would end the process.
DesktopNotificationsPlatform::~DesktopNotificationsPlatform() {
  try {
    store_.Commit();
  } catch (const std::exception& e) {
    Log::Error(kTag, std::string("can't write the schedule: ") + e.what());
  }
  try {
    timers_.Apply();
  } catch (const std::exception& e) {
    Log::Error(kTag, e.what());
  }
}

// A new schedule must not hand out an id that the preference store may still hold for a type from
// a schedule that was lost: its counter starts at the seconds since 2024 (a schedule takes far
// fewer than one id a second), and past every timer still installed.
int DesktopNotificationsPlatform::CounterStart() {
  using namespace std::chrono;
  const sys_seconds since{sys_days{year{2024} / 1 / 1}};
  const long long seconds = (config_.clock.utcNow() - since).count();
  // The lower bound keeps ids positive when the clock stands before 2024; the upper one leaves
  // half of the int range to count through. One day into 2024 gives 86400, but with a timer 90000
  // still installed the start becomes 90001.
  int start = static_cast<int>(std::clamp<long long>(seconds, 1, std::numeric_limits<int>::max() / 2));
  const std::set<int> installed = timers_.InstalledIds();
  // The bound keeps the + 1 below from overflowing.
  if (!installed.empty() && *installed.rbegin() < std::numeric_limits<int>::max() - 1) {
    start = std::max(start, *installed.rbegin() + 1);
  }
  return start;
}

// What an earlier run left: a timer without its entry goes, an entry whose timer is gone goes,
// and the rest are written again (so they follow a moved binary) and re-armed.
void DesktopNotificationsPlatform::Reconcile() {
  store_.Update([this](ReminderSchedule& schedule) {
    const std::set<int> installed = timers_.InstalledIds();
    std::erase_if(schedule.entries, [&](const ScheduledReminder& e) {
      // An entry on screen has lost its timer in the normal way, so only pending ones are dropped
      // for lack of one. With timers 5 and 7 installed and entries 5 and 6 pending, entry 6 goes
      // here, then timer 5 is written again and timer 7 removed.
      if (!e.Pending() || installed.contains(e.id)) return false;
      Log::Info(kTag, "dropping notification " + std::to_string(e.id) + ": its timer is gone");
      return true;
    });
    for (int id : installed) {
      const ScheduledReminder* entry = schedule.Find(id);
      if (entry && entry->Pending()) timers_.Add(id, entry->delivery);
      else timers_.Remove(id);
    }
  });
}

bool DesktopNotificationsPlatform::AreNotificationsEnabled() {
  // The answer is worked out once and kept, so a notification server that starts or stops later
  // doesn't change it for this object.
  if (enabled_) return *enabled_;
  if (!config_.configHome.is_absolute()) {
    Log::Info(kTag, "notifications are off: no config folder for the user's timers ($XDG_CONFIG_HOME or $HOME)");
    enabled_ = false;
  } else if (!bus_->Connected() || !bus_->ServerAvailable()) {
    Log::Info(kTag, "notifications are off: no notification server on the session bus");
    enabled_ = false;
  } else if (!systemctl_->Run({"show-environment"})) {
    Log::Info(kTag, "notifications are off: no user systemd instance answers");
    enabled_ = false;
  } else {
    enabled_ = true;
  }
  return *enabled_;
}

void DesktopNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
  channels_.insert_or_assign(channel.Id, channel);
}

std::unique_ptr<IGameNotification> DesktopNotificationsPlatform::CreateNotification() {
  auto notification = std::make_unique<IGameNotification>();
  notification->DeliveredChannel = defaultChannel_;
  return notification;
}

void DesktopNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
  if (!notification.DeliveryTime) throw std::runtime_error("a notification needs its delivery time");
  int id = 0;
  store_.Update([&](ReminderSchedule& schedule) {
    // An id set by the caller is used as it is. A preset 0 or negative id throws before Put and
    // Add, so neither the schedule nor the timers get it.
    id = notification.Id ? *notification.Id : schedule.TakeId();
    if (id <= 0) throw std::runtime_error("notification ids are positive");
    schedule.Put({id, notification.Data, notification.Title, notification.Body, notification.Group,
                  *notification.DeliveryTime, 0});
    timers_.Add(id, *notification.DeliveryTime);
  });
  // Set only after Update() has returned, so a notification whose scheduling threw is not marked
  // as scheduled.
  notification.Id = id;
  notification.Scheduled = true;
}

void DesktopNotificationsPlatform::CancelNotification(int id) {
  Change([&](ReminderSchedule& schedule) {
    const ScheduledReminder* entry = schedule.Find(id);
    if (entry && !entry->Pending()) return;  // on screen: that is a dismiss
    schedule.Remove(id);
    timers_.Remove(id);
  });
}

void DesktopNotificationsPlatform::DismissNotification(int id) {
  std::vector<std::uint32_t> shown;
  Change([&](ReminderSchedule& schedule) {
    const ScheduledReminder* entry = schedule.Find(id);
    if (!entry || entry->Pending()) return;
    shown.push_back(entry->shownAs);
    schedule.Remove(id);
  });
  CloseOnServer(shown);
}

void DesktopNotificationsPlatform::CancelAllScheduledNotifications() {
  Change([&](ReminderSchedule& schedule) {
    std::erase_if(schedule.entries, [](const ScheduledReminder& e) { return e.Pending(); });
    for (int id : timers_.InstalledIds()) timers_.Remove(id);
  });
}

void DesktopNotificationsPlatform::DismissAllDisplayedNotifications() {
  std::vector<std::uint32_t> shown;
  Change([&](ReminderSchedule& schedule) {
    std::erase_if(schedule.entries, [&](const ScheduledReminder& e) {
      if (e.Pending()) return false;
      shown.push_back(e.shownAs);
      return true;
    });
  });
  CloseOnServer(shown);
}

// For the calls the game makes in passing (a cancel, a dismiss): a schedule that can't be had now
// (its lock held too long, the folder unwritable) is logged, not thrown into the game.
void DesktopNotificationsPlatform::Change(const std::function<void(ReminderSchedule&)>& change) {
  try {
    store_.Update(change);
  } catch (const std::exception& e) {
    Log::Error(kTag, std::string("can't change the schedule: ") + e.what());
  }
}

// The schedule is written and its lock let go first: a server that is slow to answer must not
// keep the reminder processes waiting for the file.
void DesktopNotificationsPlatform::CloseOnServer(const std::vector<std::uint32_t>& serverIds) {
  if (serverIds.empty()) return;
  try {
    store_.Commit();
  } catch (const std::exception& e) {
    Log::Error(kTag, std::string("can't write the schedule: ") + e.what());
  }
  for (const std::uint32_t serverId : serverIds) bus_->Close(serverId);
}

void DesktopNotificationsPlatform::Update() {
  if (!running_) {
    running_ = platform::FileLock::Take(config_.dataFolder / kRunningLockName);
  }
  try {
    // What the frame gathered is written before the server is heard, whose signals change it.
    store_.Commit();
    bus_->Process();
    DeliverDue();
    store_.Commit();
  } catch (const std::exception& e) {
    Log::Error(kTag, std::string("can't keep the schedule: ") + e.what());
  }
  timers_.StartApply();
}

FreedesktopNotifications::Message DesktopNotificationsPlatform::MessageFor(const Config& config,
                                                                           const ScheduledReminder& entry,
                                                                           const GameNotificationChannel* channel) {
  FreedesktopNotifications::Message message;
  message.appName = config.appName;
  message.appIcon = config.applicationId;
  message.desktopEntry = config.applicationId;
  message.summary = entry.title;
  message.body = entry.body;
  message.urgency = UrgencyOf(channel);
  // Without a channel the sound is left to the server.
  message.suppressSound = channel && channel->Style == NotificationStyle::NoSound;
  message.expireMs = kExpireNever;
  return message;
}

std::unique_ptr<IGameNotification> DesktopNotificationsPlatform::ToNotification(const ScheduledReminder& entry) const {
  auto notification = std::make_unique<IGameNotification>();
  notification->Id = entry.id;
  notification->Title = entry.title;
  notification->Body = entry.body;
  // Reverses the mapping in ScheduleNotification(): the entry's type comes from Data and its
  // channel from Group. DeliveredChannel is not in the entry, so it gets the current default.
  notification->Data = entry.type;
  notification->Group = entry.channel;
  notification->DeliveryTime = entry.delivery;
  notification->DeliveredChannel = defaultChannel_;
  notification->Scheduled = true;
  return notification;
}

// Checked once a second of the clock: what came due is shown by the game, its timer goes, and
// the game hears of it once the schedule is written. The server is asked with the schedule let
// go, and what it answered is written after.
void DesktopNotificationsPlatform::DeliverDue() {
  const LocalSeconds now = config_.clock.LocalNow();
  if (lastDueCheck_ && now <= *lastDueCheck_) return;
  lastDueCheck_ = now;
  store_.Commit();
  std::vector<std::pair<ScheduledReminder, std::optional<std::uint32_t>>> asked;
  for (const ScheduledReminder& e : store_.Read().entries) {
    if (!e.Pending() || e.delivery > now) continue;
    const auto found = channels_.find(e.channel);
    asked.emplace_back(e, bus_->Notify(MessageFor(config_, e, found == channels_.end() ? nullptr : &found->second)));
  }
  if (asked.empty()) return;
  std::vector<ScheduledReminder> shown;
  store_.Update([&](ReminderSchedule& schedule) {
    for (const auto& [reminder, serverId] : asked) {
      timers_.Remove(reminder.id);
      if (!serverId) {
        Log::Warning(kTag, "could not show notification " + std::to_string(reminder.id) + "; it is dropped");
        schedule.Remove(reminder.id);
        continue;
      }
      ScheduledReminder* entry = schedule.Find(reminder.id);
      if (!entry || !entry->Pending()) continue;  // cancelled while the server was asked
      entry->shownAs = *serverId;
      shown.push_back(*entry);
    }
  });
  for (const auto& entry : shown) {
    if (received_) received_(*ToNotification(entry));
  }
}

void DesktopNotificationsPlatform::OnClosed(std::uint32_t serverId) {
  // The call comes through sd-bus, a C library, and an exception must not pass through its frames.
  // The reason for closing is not looked at: expired or closed by the player, the entry goes.
  try {
    store_.Update([&](ReminderSchedule& schedule) {
      std::erase_if(schedule.entries, [&](const ScheduledReminder& e) { return !e.Pending() && e.shownAs == serverId; });
    });
  } catch (const std::exception& e) {
    Log::Error(kTag, e.what());
  }
}

void DesktopNotificationsPlatform::OnAction(std::uint32_t serverId, const std::string& action) {
  // "default" is the specification's key for activating the notification itself, as opposed to one
  // of its buttons.
  if (action != "default") return;
  for (const auto& entry : store_.Read().entries) {
    if (!entry.Pending() && entry.shownAs == serverId) lastOpened_ = ToNotification(entry);
  }
}

int DesktopNotificationsPlatform::ShowStoredNotification(const Config& config, int id) {
  if (platform::FileLock::IsHeld(config.dataFolder / kRunningLockName)) {
    Log::Info(kTag, "the game is running and shows notification " + std::to_string(id) + " itself");
    return 0;
  }
  SystemctlCommand realSystemctl;
  ISystemdCommand& systemctl = config.systemctl ? *config.systemctl : realSystemctl;
  ReminderTimers timers(TimersConfig(config), systemctl);
  FreedesktopNotifications bus(config.busAddress);
  // The schedule is read, the server asked and the answer written in three steps, so that no
  // other process waits on the lock while the server takes its time.
  ReminderStore store(config.dataFolder);
  ReminderSchedule schedule = store.Read();
  const ScheduledReminder* entry = schedule.Find(id);
  if (!entry || !entry->Pending()) {
    Log::Info(kTag, "notification " + std::to_string(id) + " is no longer scheduled");
    timers.Remove(id);
    timers.Apply();
    return 0;
  }
  const auto serverId = bus.Notify(MessageFor(config, *entry, nullptr));
  if (!serverId) return 1;
  store.Update([&](ReminderSchedule& changed) {
    if (ScheduledReminder* shown = changed.Find(id); shown && shown->Pending()) shown->shownAs = *serverId;
  });
  timers.Remove(id);
  timers.Apply();
  return 0;
}

}  // namespace services::notifications
