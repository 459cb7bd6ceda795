/*
 * Checks a log that appends events to a file as one JSON object per line and moves the full file
 * aside at a size cap. Events come in as player statistics, as plain names with a payload, or as
 * non-fatal reports that carry the custom keys set so far. Each test works in a folder of its own
 * and mostly reads the files back through Lines. Most pass a fixed clock, so the times and line
 * lengths don't vary between runs.
 */
#include "services/analytics/EventLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/analytics/PlayerStat.h"

namespace services::analytics {
namespace {

// A missing file gives an empty list, while a line that isn't valid JSON throws and so fails the
// test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class EventLogTest : public ::testing::Test {
 protected:
  // The test's name keeps tests that run side by side apart. The same folder name can return in a
  // later run, so anything left there is removed before the folder is made.
  EventLogTest() {
    folder = std::filesystem::temp_directory_path() /
             ("eventlog-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~EventLogTest() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

TEST_F(EventLogTest, WritesOneJsonLinePerEventWithTimeNameAndPayload) {
  EventLog log(folder / EventLog::kFileName, EventLog::kDefaultCapBytes, [] { return "2026-12-25T10:00:00Z"; });
  PlayerStat stat(false);
  stat.counter = "game";
  log.Send("View", stat);
  log.Send("Achievement", stat);
  // The file is read while the log is still alive, so each event must have reached it by the time
  // Send returns.
  const auto lines = Lines(log.File());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["time"], "2026-12-25T10:00:00Z");
  EXPECT_EQ(lines[0]["name"], "View");
  EXPECT_EQ(lines[0]["payload"]["counter"], "game");
  EXPECT_EQ(lines[1]["name"], "Achievement");
}

TEST_F(EventLogTest, RotatesAtItsCapKeepingOneOlderFile) {
  const std::uintmax_t cap = 400;
  EventLog log(folder / EventLog::kFileName, cap, [] { return "t"; });
  // Even in the shortest JSON form, forty such lines take over 1,600 bytes, while two files of 400
  // hold 800 at most. The log therefore has to rotate more than once and drop its oldest events.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(log.Append("e" + std::to_string(i), {{"n", i}}));
  EXPECT_LE(std::filesystem::file_size(log.File()), cap);
  EXPECT_LE(std::filesystem::file_size(log.Rotated()), cap);
  const auto current = Lines(log.File());
  const auto older = Lines(log.Rotated());
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_EQ(current.back()["name"], "e39");
  // The two files hold the newest events without a gap; anything older is gone.
  EXPECT_EQ(older.back()["payload"]["n"].get<int>() + 1, current.front()["payload"]["n"].get<int>());
  EXPECT_GT(older.front()["payload"]["n"].get<int>(), 0);
  // A second rotation must replace the older file, not number it onwards.
  EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl.2"));
}

TEST_F(EventLogTest, ALineLargerThanTheCapIsNotKept) {
  EventLog log(folder / EventLog::kFileName, 100, [] { return "t"; });
  // The text alone is 200 bytes against a cap of 100, so no rotation could make room. The line is
  // turned down before the file is even created.
  EXPECT_FALSE(log.Append("big", {{"text", std::string(200, 'x')}}));
  EXPECT_FALSE(std::filesystem::exists(log.File()));
}

TEST_F(EventLogTest, AnUnwritablePlaceIsReportedNotThrown) {
  // The path below runs through a regular file, so neither a folder nor a log can be made there.
  // Append must answer false and not throw.
  std::ofstream(folder / "a-file") << "";  // a file where the folder should be
  EventLog log(folder / "a-file" / EventLog::kFileName, EventLog::kDefaultCapBytes);
  EXPECT_FALSE(log.Append("View", nlohmann::ordered_json::object()));
}

TEST_F(EventLogTest, NonFatalReportsCarryTheKeysSetBeforeThem) {
  EventLog log(folder / EventLog::kFileName, EventLog::kDefaultCapBytes, [] { return "t"; });
  log.SetCustomKey("Log Severity", "Error");
  // The "{}" stays in the message as it is: the text is recorded, not filled in as a format.
  log.RecordNonFatal("ANR found: {}", " @ shell:SendReport:0");
  // An empty value removes the key, so the second report must have no keys at all, not one with an
  // empty text.
  log.SetCustomKey("Log Severity", "");
  log.RecordNonFatal("later", "");
  const auto lines = Lines(log.File());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "NonFatal");
  EXPECT_EQ(lines[0]["payload"]["message"], "ANR found: {}");
  EXPECT_EQ(lines[0]["payload"]["keys"]["Log Severity"], "Error");
  EXPECT_TRUE(lines[1]["payload"]["keys"].empty());
}

}  // namespace
}  // namespace services::analytics
