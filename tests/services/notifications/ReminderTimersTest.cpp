/*
 * Checks how ReminderTimers turns reminders into systemd timer units, without touching the real
 * service manager. Add writes a .service and a .timer file into a temporary folder, and Apply then
 * runs the systemctl commands, which a fake ISystemdCommand records; the tests compare both, the
 * commands in exact order. The last test swaps in a fake that blocks, to show that StartApply
 * leaves the commands to another thread and that Finish collects the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>

#include "support/TempFolder.h"
#include "services/notifications/RecordingSystemctl.h"
#include "services/notifications/ReminderTimers.h"

namespace services::notifications {
namespace {

using platform::testing::ReadFile;
using platform::testing::TempFolder;
using platform::testing::WriteFile;
using testing::RecordingSystemctl;
using Words = std::vector<std::string>;

TEST(ReminderTimerQuoting, EachWordStaysOneWordAndNothingExpands) {
  // In ExecStart systemd expands $ variables and % specifiers, so both signs are doubled; quotes
  // and backslashes get a backslash. The \xc0\xaf row holds an overlong form, a surrogate and a
  // code point above U+10FFFF, none of them valid UTF-8. One literal is split before "dir" because
  // a C++ hex escape would swallow the d.
  const struct {
    std::string word;
    std::string quoted;
  } cases[] = {
      {"/usr/games/freecell", R"("/usr/games/freecell")"},
      {"/home/a b/data", R"("/home/a b/data")"},
      {R"(/tmp/"quoted"\x)", R"("/tmp/\"quoted\"\\x")"},
      {"/tmp/$HOME/${USER}", R"("/tmp/$$HOME/$${USER}")"},
      {"/tmp/%h%n", R"("/tmp/%%h%%n")"},
      {"; rm -rf ~", R"("; rm -rf ~")"},
      // UTF-8 stays as it is; bytes that are none, and control characters, become C escapes.
      {"/home/jos\xc3\xa9/\xe2\x82\xac", "\"/home/jos\xc3\xa9/\xe2\x82\xac\""},
      {"/tmp/bad\xff\xfe" "dir", R"("/tmp/bad\xff\xfedir")"},
      {"/tmp/\xc0\xaf/\xed\xa0\x80/\xf4\x90\x80\x80", R"("/tmp/\xc0\xaf/\xed\xa0\x80/\xf4\x90\x80\x80")"},
      {"/tmp/cut\xe2\x82", R"("/tmp/cut\xe2\x82")"},
      {"/tmp/a\tb\x7f", R"("/tmp/a\x09b\x7f")"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReminderTimers::QuoteExecWord(c.word), c.quoted) << c.word;
  // A line break would end the ExecStart line and start a second setting, so the word is refused,
  // not escaped like the tab.
  EXPECT_THROW(ReminderTimers::QuoteExecWord("/tmp/a\nExecStart=/bin/sh"), std::runtime_error);
}

TEST(ReminderTimerNames, EachDataFolderHasItsOwnUnits) {
  const std::string a = ReminderTimers::UnitPrefixFor("com.veko.freecell", "/home/p/.local/share/freecell");
  const std::string b = ReminderTimers::UnitPrefixFor("com.veko.freecell", "/tmp/other");
  EXPECT_NE(a, b);
  EXPECT_EQ(a, ReminderTimers::UnitPrefixFor("com.veko.freecell", "/home/p/.local/share/freecell"));
  // rfind from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(a.rfind("com.veko.freecell-reminder-", 0), 0u);
}

class ReminderTimersTest : public ::testing::Test {
 protected:
  ReminderTimers Make(std::vector<std::string> command = {"/usr/games/freecell", "--data-dir", "/data",
                                                          "--show-notification"}) {
    return ReminderTimers({config.Path(), "app-reminder-0000abcd-", std::move(command)}, systemctl);
  }
  static LocalSeconds At(const char* text) { return *ParseLocalTime(text); }

  TempFolder config;
  RecordingSystemctl systemctl;
};

TEST_F(ReminderTimersTest, UnitFilesRunTheBinaryWithTheIdAtTheLocalTime) {
  ReminderTimers timers = Make();
  timers.Add(7, At("2026-12-26 09:30:00"));
  const std::string service = ReadFile(config / "app-reminder-0000abcd-7.service");
  EXPECT_NE(service.find("Type=oneshot\n"), std::string::npos);
  // The \n at both ends pins a whole line, and the id comes last as a word of its own.
  EXPECT_NE(service.find("\nExecStart=\"/usr/games/freecell\" \"--data-dir\" \"/data\" \"--show-notification\" \"7\"\n"),
            std::string::npos)
      << service;
  const std::string timer = ReadFile(config / "app-reminder-0000abcd-7.timer");
  EXPECT_NE(timer.find("\nOnCalendar=2026-12-26 09:30:00\n"), std::string::npos) << timer;
  EXPECT_NE(timer.find("\nPersistent=true\n"), std::string::npos);
  EXPECT_NE(timer.find("\nWantedBy=timers.target\n"), std::string::npos);
  EXPECT_TRUE(systemctl.commands.empty()) << "commands wait for Apply";
}

TEST_F(ReminderTimersTest, ARelativeOrBrokenCommandIsRefusedBeforeAnyFileIsWritten) {
  ReminderTimers relative = Make({"freecell", "--show-notification"});
  EXPECT_THROW(relative.Add(1, At("2026-12-26 09:30:00")), std::runtime_error);
  ReminderTimers broken = Make({"/usr/games/freecell", "--data-dir", "/da\nta", "--show-notification"});
  EXPECT_THROW(broken.Add(1, At("2026-12-26 09:30:00")), std::runtime_error);
  // Both objects share the folder and the prefix, so this covers the files of either one.
  EXPECT_TRUE(relative.InstalledIds().empty());
}

TEST_F(ReminderTimersTest, ApplyStopsBeforeDeletingReloadsThenStartsInOneGo) {
  ReminderTimers timers = Make();
  timers.Add(1, At("2026-12-26 09:30:00"));
  timers.Add(2, At("2026-12-27 09:30:00"));
  EXPECT_TRUE(timers.Apply());
  // systemd learns of new unit files only through the reload, so it has to come before enable and
  // restart. Both timers share one command per verb.
  EXPECT_EQ(systemctl.commands, (std::vector<Words>{{"daemon-reload"},
                                                    {"enable", "app-reminder-0000abcd-1.timer", "app-reminder-0000abcd-2.timer"},
                                                    {"restart", "app-reminder-0000abcd-1.timer", "app-reminder-0000abcd-2.timer"}}));
  systemctl.commands.clear();
  timers.Remove(1);
  timers.Remove(99);  // never installed: nothing to stop
  EXPECT_TRUE(timers.Apply());
  // Timer 2 is untouched, so it is neither enabled nor restarted again; id 99 adds no command.
  EXPECT_EQ(systemctl.commands,
            (std::vector<Words>{{"disable", "--now", "app-reminder-0000abcd-1.timer"}, {"daemon-reload"}}));
  EXPECT_EQ(timers.InstalledIds(), std::set<int>{2});
  systemctl.commands.clear();
  EXPECT_TRUE(timers.Apply());
  EXPECT_TRUE(systemctl.commands.empty()) << "nothing to do runs nothing";
}

TEST_F(ReminderTimersTest, InstalledIdsAreOnlyThisFoldersUnits) {
  ReminderTimers timers = Make();
  timers.Add(3, At("2026-12-26 09:30:00"));
  // Three names to pass over: another folder's prefix, our prefix without a number, and no prefix
  // at all.
  WriteFile(config / "app-reminder-ffffffff-4.timer", "someone else's");
  WriteFile(config / "app-reminder-0000abcd-x.timer", "not an id");
  WriteFile(config / "backup.timer", "unrelated");
  EXPECT_EQ(timers.InstalledIds(), std::set<int>{3});
}

TEST_F(ReminderTimersTest, AFailingCommandIsReportedAndNotRetriedForever) {
  systemctl.answers = false;
  ReminderTimers timers = Make();
  timers.Add(1, At("2026-12-26 09:30:00"));
  EXPECT_FALSE(timers.Apply());
  // The failed work is dropped, so a caller that polls HasWork doesn't run it again.
  EXPECT_FALSE(timers.HasWork());
}

// Holds each command until the test lets it go (or ten seconds pass).
class HeldSystemctl : public ISystemdCommand {
 public:
  bool Run(const std::vector<std::string>& arguments) override {
    std::unique_lock lock(mutex_);
    inside_ = true;
    changed_.notify_all();
    // Waiting releases mutex_, which lets WaitInside and Done in. released_ stays true, so later
    // commands go straight through, and a command counts in Done only after its wait.
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
    commands_.push_back(arguments);
    return true;
  }
  bool WaitInside() {
    std::unique_lock lock(mutex_);
    // The predicate also covers a Run that got there first, whose notification is already past.
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return inside_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::size_t Done() {
    std::lock_guard lock(mutex_);
    return commands_.size();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool inside_ = false;
  bool released_ = false;
  std::vector<Words> commands_;
};

// The frame that starts the work goes on while the service manager is still busy with it.
TEST(ReminderTimersWorker, StartApplyReturnsWhileTheCommandsRun) {
  TempFolder config;
  // Declared before timers, so it is destroyed after them.
  HeldSystemctl systemctl;
  ReminderTimers timers({config.Path(), "app-reminder-0000abcd-", {"/usr/games/freecell", "--show-notification"}},
                        systemctl);
  timers.Add(1, *ParseLocalTime("2026-12-26 09:30:00"));
  timers.StartApply();
  ASSERT_TRUE(systemctl.WaitInside());
  EXPECT_EQ(systemctl.Done(), 0u) << "StartApply waited for the service manager";
  systemctl.Release();
  EXPECT_TRUE(timers.Finish());
  // One new timer takes three commands: daemon-reload, enable and restart.
  EXPECT_EQ(systemctl.Done(), 3u);
}

}  // namespace
}  // namespace services::notifications
