/*
 * Drives NotificationsManager against a fake platform and pins what it requests, stores and logs.
 * A test sets the fixture's switches, calls Make for a manager wired to the fixture's store,
 * clock, random source and tips, then runs Initialize, which builds a RecordingPlatform through
 * the factory. The platform writes requests into PlatformRecord, which the fixture owns, so they
 * can be read after the platform is gone. The store outlives a manager too, so a second Make in
 * one test acts as a restart. Switches must be set before Initialize, since the factory reads them
 * when it runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/Random.h"
#include "services/notifications/NotificationsManager.h"

namespace services::notifications {
namespace {

using platform::LogCapture;
using platform::LogLevel;

// What the manager asked of the platform, in order.
struct PlatformRecord {
  std::vector<GameNotificationChannel> channels;
  std::string defaultChannel;
  // Copies taken after the id is set, so later changes to the caller's object don't show here.
  std::vector<IGameNotification> scheduled;
  std::vector<int> cancelled;
  std::vector<int> dismissed;
  int cancelAll = 0;
  int dismissAll = 0;
  bool subscribed = false;
  // Set by the platform's destructor, which is why the record has to live outside the platform.
  bool destroyed = false;
};

// Holds the record by reference, so the record must outlive it: even the destructor writes there.
class RecordingPlatform : public IGameNotificationsPlatform {
 public:
  // failOnSchedule counts from 1, and 0 means no call fails, because the size plus one is at least
  // 1.
  RecordingPlatform(PlatformRecord& record, bool enabled, int failOnSchedule)
      : record_(record), enabled_(enabled), failOnSchedule_(failOnSchedule) {}
  ~RecordingPlatform() override { record_.destroyed = true; }

  bool AreNotificationsEnabled() override { return enabled_; }
  void RegisterChannel(const GameNotificationChannel& channel) override { record_.channels.push_back(channel); }
  const std::string& DefaultChannelId() const override { return record_.defaultChannel; }
  void SetDefaultChannelId(const std::string& id) override { record_.defaultChannel = id; }
  std::unique_ptr<IGameNotification> CreateNotification() override { return std::make_unique<IGameNotification>(); }
  void ScheduleNotification(IGameNotification& n) override {
    // The check comes before anything is recorded. With failOnSchedule at 4, three entries are in
    // the list when the fourth call throws, and the list stays at three.
    if (static_cast<int>(record_.scheduled.size()) + 1 == failOnSchedule_) throw std::runtime_error("service gone");
    // The id is written back into the caller's notification, which is how the manager learns what
    // to keep in the store.
    n.Id = nextId_++;
    record_.scheduled.push_back(n);
  }
  void CancelNotification(int id) override { record_.cancelled.push_back(id); }
  void DismissNotification(int id) override { record_.dismissed.push_back(id); }
  void CancelAllScheduledNotifications() override { ++record_.cancelAll; }
  void DismissAllDisplayedNotifications() override { ++record_.dismissAll; }
  const IGameNotification* GetLastNotification() const override { return nullptr; }
  void OnNotificationReceived(ReceivedHandler handler) override {
    // An empty handler means unsubscribe, so subscribed follows whether the stored function can be
    // called.
    handler_ = std::move(handler);
    record_.subscribed = static_cast<bool>(handler_);
  }
  void Update() override {}

  // Runs the handler on the spot, so a test can check the effects on the next line. Without a
  // handler it does nothing.
  void Deliver(const IGameNotification& n) {
    if (handler_) handler_(n);
  }

 private:
  PlatformRecord& record_;
  bool enabled_;
  int failOnSchedule_;
  // Numbering starts at 500 for each new platform: nine reminders get 500 to 508.
  int nextId_ = 500;
  ReceivedHandler handler_;
};

// Nine tips, one for each reminder day. Comparisons use the exact text, including the leading
// space in one of them.
const std::vector<std::string> kTips = {"Start with the Aces!", "Use the free cells to your advantage!",
                                        "Free the column first!", "You can undo a move!", "Be Patient!",
                                        "Make safe moves first!", "You are the solitaire king!",
                                        " Clear out tableau columns if possible", "Have a great day!"};

// 2026-12-25 10:00:00 UTC, read two hours ahead: a clock whose local time is not its UTC.
const UtcSeconds kNow{std::chrono::sys_days{std::chrono::year{2026} / 12 / 25}.time_since_epoch() +
                      std::chrono::hours(10)};

// The members are shared by all managers made within one test, while GoogleTest builds a fresh
// fixture for each test.
class NotificationsManagerTest : public ::testing::Test {
 protected:
  // Only builds the manager. The config points at fixture members, so the manager must not outlive
  // the fixture. Passing false gives a factory that returns null, standing for a system without
  // notifications.
  std::unique_ptr<NotificationsManager> Make(bool withPlatform = true) {
    NotificationsManager::Config config;
    if (withPlatform) {
      // Captures the fixture rather than copies of its switches, so enabled and failOnSchedule are
      // read when the factory is called.
      config.createPlatform = [this]() -> std::unique_ptr<IGameNotificationsPlatform> {
        auto made = std::make_unique<RecordingPlatform>(record, enabled, failOnSchedule);
        // Keeps a plain pointer before ownership moves to the caller, so that a test can call
        // Deliver later.
        platform = made.get();
        return made;
      };
    } else {
      config.createPlatform = [] { return nullptr; };
    }
    config.store = &store;
    // The first function reads now at each call, so a test moves time by changing that member. The
    // second adds two hours: 10:00 UTC becomes 12:00 local.
    config.clock = {[this] { return now; }, [](UtcSeconds t) { return LocalSeconds{t.time_since_epoch() + std::chrono::hours(2)}; }};
    config.random = &random;
    config.tips = kTips;
    config.productName = "FreeCell";
    return std::make_unique<NotificationsManager>(config);
  }

  // Returns the types in scheduling order. Bodies are appended to the given vector without
  // clearing it, so pass an empty one.
  std::vector<std::string> ScheduledTypesAndBodies(std::vector<std::string>* bodies = nullptr) const {
    std::vector<std::string> types;
    for (const auto& n : record.scheduled) {
      types.push_back(n.Data);
      if (bodies) bodies->push_back(n.Body);
    }
    return types;
  }

  PlatformRecord record;
  // Not owned. It stays null until the factory runs and dangles once the manager drops the
  // platform.
  RecordingPlatform* platform = nullptr;
  bool enabled = true;
  int failOnSchedule = 0;
  // A name in front of "::" is looked up among namespaces and types, so this still means the
  // namespace and not the pointer member above.
  platform::MemoryPrefStore store;
  // A fixed seed makes the shuffled order the same on each run.
  platform::Random random{7};
  UtcSeconds now = kNow;
};

// The count of nine comes from kTips, with enabled left at its default of true.
TEST_F(NotificationsManagerTest, InitializeRegistersTheDefaultChannelSchedulesAndSubscribes) {
  LogCapture log;
  auto manager = Make();
  manager->Initialize();
  ASSERT_EQ(record.channels.size(), 1u);
  EXPECT_EQ(record.channels[0].Id, "All Alerts");
  EXPECT_EQ(record.channels[0].Name, "All Alerts");
  EXPECT_EQ(record.channels[0].Description, "Default Channel for all alerts");
  EXPECT_TRUE(record.channels[0].ShowsBadge);
  EXPECT_FALSE(record.channels[0].ShowLights);
  EXPECT_TRUE(record.channels[0].Vibrates);
  EXPECT_EQ(record.channels[0].Style, NotificationStyle::Popup);
  EXPECT_EQ(record.channels[0].Privacy, PrivacyMode::Public);
  EXPECT_EQ(record.defaultChannel, "All Alerts");
  EXPECT_EQ(record.scheduled.size(), 9u);
  EXPECT_TRUE(record.subscribed);
  EXPECT_TRUE(log.Contains("registered channel : All Alerts"));
  EXPECT_TRUE(log.Contains("initialized"));

  // Cleared so that the next check can only match what the second Initialize logs. The count
  // staying at nine shows that the repeat scheduled nothing more.
  log.Clear();
  manager->Initialize();
  EXPECT_TRUE(log.Contains("NotificationsManager already initialized."));
  EXPECT_EQ(record.scheduled.size(), 9u);
}

// Being switched off is not a failure: the manager still counts as initialized, and it doesn't try
// to cancel old reminders either.
TEST_F(NotificationsManagerTest, NothingIsScheduledWhenNotificationsAreOff) {
  enabled = false;
  auto manager = Make();
  manager->Initialize();
  EXPECT_TRUE(manager->isInitialized());
  EXPECT_TRUE(record.scheduled.empty());
  EXPECT_TRUE(record.cancelled.empty());
}

// Before Initialize there is nothing to act on: every operation logs and stops.
TEST_F(NotificationsManagerTest, OperationsBeforeInitializeLogAndStop) {
  auto manager = Make();
  // The level is part of what is pinned: cancelling by type and dismissing all log at Info, the
  // other five at Error.
  const struct {
    const char* name;
    std::function<void()> run;
    LogLevel level;
  } cases[] = {
      {"schedule", [&] { manager->ScheduleNotification(60, "", "hi", "T", "", false); }, LogLevel::Error},
      {"cancel by id", [&] { manager->CancelNotification(3); }, LogLevel::Error},
      {"cancel all", [&] { manager->CancelAllNotifications(); }, LogLevel::Error},
      {"dismiss by id", [&] { manager->DismissNotification(3); }, LogLevel::Error},
      {"reminders", [&] { manager->MissYouNotification(); }, LogLevel::Error},
      {"cancel by type", [&] { manager->CancelNotification(std::string("T")); }, LogLevel::Info},
      {"dismiss all", [&] { manager->DismissAllNotifications(); }, LogLevel::Info},
  };
  for (const auto& c : cases) {
    LogCapture log;
    c.run();
    ASSERT_FALSE(log.Lines().empty()) << c.name;
    EXPECT_EQ(log.Lines()[0].message, "need to call initialize first.") << c.name;
    EXPECT_EQ(log.Lines()[0].tag, "Veko Notifications :") << c.name;
    EXPECT_EQ(log.Lines()[0].level, c.level) << c.name;
  }
  // The factory sets this pointer, so null proves that it was not called.
  EXPECT_EQ(platform, nullptr) << "no platform may be made before Initialize";
  EXPECT_FALSE(store.HasKey("T"));
}

// The capture opens after Initialize, so it holds only lines from the five calls below. Each line
// must be the same message, and at least five are expected.
TEST_F(NotificationsManagerTest, WithoutAPlatformEveryOperationSaysSoAndDoesNothing) {
  auto manager = Make(false);
  manager->Initialize();
  LogCapture log;
  EXPECT_FALSE(manager->ScheduleNotification(60, "", "hi", "T", "", false));
  manager->CancelNotification(std::string("T"));
  manager->DismissAllNotifications();
  manager->MissYouNotification();
  EXPECT_FALSE(manager->AreNotificationsEnabled());
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message, "Platform is not supported");
  EXPECT_GE(log.Lines().size(), 5u);
  EXPECT_FALSE(store.HasKey("T"));
}

TEST_F(NotificationsManagerTest, ScheduleFillsTheNotificationAndKeepsItsIdUnderTheType) {
  enabled = false;  // no reminders in the way
  auto manager = Make();
  manager->Initialize();
  LogCapture log;
  // The empty title falls back to the product name and the empty fifth argument to the default
  // channel, as the checks on Title and Group show.
  const auto id = manager->ScheduleNotification(3600, "", "Come back!", "MY_TYPE", "", true);
  ASSERT_EQ(record.scheduled.size(), 1u);
  const IGameNotification& n = record.scheduled[0];
  EXPECT_EQ(n.Title, "FreeCell");
  EXPECT_EQ(n.Body, "Come back!");
  EXPECT_EQ(n.Group, "All Alerts");
  ASSERT_TRUE(n.DeliveryTime);
  // 10:00 UTC is 12:00 on this clock's local reading, plus the hour asked for.
  EXPECT_EQ(FormatLocalTime(*n.DeliveryTime), "2026-12-25 13:00:00");
  EXPECT_EQ(n.LargeIcon, "notification_icon_large");
  EXPECT_EQ(n.SmallIcon, "notification_icon_small");
  EXPECT_EQ(n.NotificationIconColor, (platform::Color{1, 1, 1, 1}));
  ASSERT_TRUE(id);
  // The fallback of -1 can't equal an id from the fake, which counts up from 500, so a missing key
  // fails here.
  EXPECT_EQ(store.GetInt("MY_TYPE", -1), *id);
  EXPECT_TRUE(log.Contains("Notification scheduled: FreeCell - Come back! - 2026-12-25 13:00:00"));

  // This call appends to the vector that n refers into and may move its elements, so n must not be
  // read from here on.
  manager->ScheduleNotification(60, "Own title", "x", "OTHER", "Reminder Notification", false);
  EXPECT_EQ(record.scheduled[1].Title, "Own title");
  EXPECT_EQ(record.scheduled[1].Group, "Reminder Notification");
}

// The last check matters because a lookup must not leave a key behind for a type that was never
// scheduled.
TEST_F(NotificationsManagerTest, CancellingATypeNeverScheduledLogsAndChangesNothing) {
  enabled = false;
  auto manager = Make();
  manager->Initialize();
  LogCapture log;
  manager->CancelNotification(std::string("NEVER_SCHEDULED"));
  EXPECT_TRUE(log.Contains("No notification id found for notification type : NEVER_SCHEDULED"));
  EXPECT_TRUE(record.cancelled.empty());
  EXPECT_FALSE(store.HasKey("NEVER_SCHEDULED"));
}

// The id stays in the store after the cancel, so the key's presence doesn't mean that a
// notification is still pending.
TEST_F(NotificationsManagerTest, CancellingATypeCancelsItsStoredIdAndKeepsIt) {
  enabled = false;
  auto manager = Make();
  manager->Initialize();
  const int id = *manager->ScheduleNotification(60, "", "x", "T", "", false);
  manager->CancelNotification(std::string("T"));
  EXPECT_EQ(record.cancelled, std::vector<int>{id});
  EXPECT_EQ(store.GetInt("T", -1), id);
}

// The clock stands still, so the times are exact: day 1 falls on 2026-12-26 12:00 local and day 9
// on 2027-01-03 12:00.
TEST_F(NotificationsManagerTest, ComeBackRemindersAreNineShuffledTipsOneADay) {
  auto manager = Make();
  manager->Initialize();
  std::vector<std::string> bodies;
  const auto types = ScheduledTypesAndBodies(&bodies);
  ASSERT_EQ(types.size(), 9u);
  for (int day = 1; day <= 9; ++day) {
    const IGameNotification& n = record.scheduled[day - 1];
    EXPECT_EQ(n.Data, "MISSYOU_NOTIFICATION_ID_" + std::to_string(day));
    EXPECT_EQ(n.Group, "Reminder Notification");
    EXPECT_EQ(n.Title, "FreeCell");
    EXPECT_EQ(*n.DeliveryTime, LocalSeconds{kNow.time_since_epoch() + std::chrono::hours(2)} +
                                   std::chrono::seconds(day * 86400));
  }
  // Holds only if each tip is used exactly once, in whatever order. Passing both end iterators
  // makes a difference in length fail too.
  EXPECT_TRUE(std::is_permutation(bodies.begin(), bodies.end(), kTips.begin(), kTips.end()));

  // Another seed gives another order: the tips are really drawn.
  record = {};
  // The config holds a pointer to this generator, so reseeding it in place is enough for the next
  // manager.
  random.Seed(8);
  Make()->Initialize();
  std::vector<std::string> otherBodies;
  ScheduledTypesAndBodies(&otherBodies);
  EXPECT_NE(bodies, otherBodies);
  EXPECT_TRUE(std::is_permutation(otherBodies.begin(), otherBodies.end(), kTips.begin(), kTips.end()));
}

// The first manager is a temporary that dies at the end of its statement. Only the store carries
// its ids over to the second one.
TEST_F(NotificationsManagerTest, ASecondStartCancelsTheOldSingleReminderAndEveryDayBeforeScheduling) {
  Make()->Initialize();
  std::set<int> firstIds;
  for (const auto& n : record.scheduled) firstIds.insert(*n.Id);
  // 42 lies outside the fake's ids of 500 to 508, so it can be told apart from the daily
  // reminders.
  store.SetInt("MISSYOU_NOTIFICATION_ID", 42);

  record = {};
  // Now 13:00 UTC, so the first new reminder is due on 2026-12-26 at 15:00 local, counted from the
  // second start and not the first.
  now += std::chrono::hours(3);
  Make()->Initialize();
  // A set, because the order among the daily ids is not pinned. The order of the single reminder
  // is checked on the vector itself.
  std::set<int> cancelled(record.cancelled.begin(), record.cancelled.end());
  EXPECT_EQ(record.cancelled.front(), 42) << "the older single reminder goes first";
  cancelled.erase(42);
  EXPECT_EQ(cancelled, firstIds);
  ASSERT_EQ(record.scheduled.size(), 9u);
  EXPECT_EQ(*record.scheduled[0].DeliveryTime,
            LocalSeconds{now.time_since_epoch() + std::chrono::hours(2)} + std::chrono::days(1));
}

// The exception from the fourth call must not leave Initialize. The three reminders already
// scheduled stay, and none follows.
TEST_F(NotificationsManagerTest, AFailureEndsTheSeriesWithItsMessage) {
  failOnSchedule = 4;
  LogCapture log;
  Make()->Initialize();
  EXPECT_EQ(record.scheduled.size(), 3u);
  EXPECT_TRUE(log.Contains("error setting up notifications", LogLevel::Error));
}

TEST_F(NotificationsManagerTest, ADeliveredNotificationIsLoggedHeardAndDismissed) {
  enabled = false;
  auto manager = Make();
  manager->Initialize();
  std::vector<std::string> heard;
  manager->AddDeliveredListener([&](const IGameNotification& n) { heard.push_back("a:" + n.Body); });
  // The returned number is the handle for removal. Only the "a:" listener remains, which shows
  // that removing one leaves the other in place.
  const int removed = manager->AddDeliveredListener([&](const IGameNotification& n) { heard.push_back("b:" + n.Body); });
  manager->RemoveDeliveredListener(removed);

  IGameNotification n;
  n.Id = 17;
  n.Title = "FreeCell";
  n.Body = "Be Patient!";
  LogCapture log;
  // Goes through the handler that Initialize installed. The dismissal of 17 shows that the manager
  // passes on the notification's own id.
  platform->Deliver(n);
  EXPECT_EQ(heard, std::vector<std::string>{"a:Be Patient!"});
  EXPECT_EQ(record.dismissed, std::vector<int>{17});
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines()[0].message, " got notification : FreeCell");
}

// The fake's destructor doesn't touch subscribed, so false here means that an empty handler was
// really passed. After Dispose the fixture's platform pointer dangles.
TEST_F(NotificationsManagerTest, DisposeUnsubscribesAndDropsThePlatform) {
  auto manager = Make();
  manager->Initialize();
  manager->Dispose();
  EXPECT_FALSE(record.subscribed);
  EXPECT_TRUE(record.destroyed);
  EXPECT_EQ(manager->Platform(), nullptr);
}

}  // namespace
}  // namespace services::notifications
