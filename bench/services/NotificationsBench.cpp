#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/notifications/DesktopNotificationsPlatform.h"

namespace {

using namespace services::notifications;

// Answers every systemctl command at once, so the figure is the game's own work.
class InstantSystemctl : public ISystemdCommand {
 public:
  bool Run(const std::vector<std::string>&) override { return true; }
};

// What each start does to the schedule: the come-back series cancels ten types and schedules
// nine reminders, then the first frame applies the timers. Files are real, in a temporary folder.
void BM_ComeBackSeriesAtStart(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "freecell-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  InstantSystemctl systemctl;
  DesktopNotificationsPlatform::Config config;
  config.dataFolder = folder / "data";
  config.configHome = folder / "config";
  config.showCommand = {"/usr/games/freecell", "--data-dir", config.dataFolder.string(), "--show-notification"};
  config.busAddress = "unix:path=" + (folder / "no-bus").string();
  config.systemctl = &systemctl;
  config.appName = "FreeCell";
  config.applicationId = "com.veko.freecell";
  std::vector<int> ids;
  for (auto _ : state) {
    DesktopNotificationsPlatform platform(config);
    for (int id : ids) platform.CancelNotification(id);
    platform.CancelNotification(-1);
    ids.clear();
    for (int day = 1; day <= 9; ++day) {
      IGameNotification n;
      n.Title = "FreeCell";
      n.Body = "Be Patient!";
      n.Data = "MISSYOU_NOTIFICATION_ID_" + std::to_string(day);
      n.Group = "Reminder Notification";
      n.DeliveryTime = config.clock.LocalNow() + std::chrono::days(day);
      platform.ScheduleNotification(n);
      ids.push_back(*n.Id);
    }
    platform.Update();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ComeBackSeriesAtStart)->Unit(benchmark::kMillisecond);

}  // namespace
