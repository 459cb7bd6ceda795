/*
 * Checks that a reminder schedule survives the way to text and file and back, and that bad input
 * is refused whole. The tests go up in layers: local time texts, then a schedule written as text
 * and parsed again, then a store keeping that text in a temporary folder. Parsers answer bad input
 * with an empty optional, while Put, Serialize and a failing change throw. The store tests look at
 * the files as well as at what Read returns.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Log.h"
#include "support/TempFolder.h"
#include "services/notifications/ReminderSchedule.h"
#include "services/notifications/ReminderStore.h"

namespace services::notifications {
namespace {

using platform::testing::ReadFile;
using platform::testing::TempFolder;
using platform::testing::WriteFile;

// For texts known to be good: the optional is dereferenced unchecked, so a text that does not
// parse gives undefined behaviour here, not a failed test.
LocalSeconds At(const char* text) { return *ParseLocalTime(text); }

TEST(LocalTimeText, ReadsBackWhatItWrites) {
  for (const char* text : {"2026-12-25 00:00:00", "2024-02-29 23:59:59", "1999-01-01 07:05:09"}) {
    const auto parsed = ParseLocalTime(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(FormatLocalTime(*parsed), text);
  }
}

TEST(LocalTimeText, RefusesAnythingButAWholeRealTime) {
  // Besides impossible dates (2026 is no leap year, so it has no 02-29) the list holds texts a
  // lenient number reader could let through: a trailing blank, a sign in place of a digit as in
  // +026, a digit followed by a letter as in 1a.
  for (const char* text : {"", "2026-12-25", "2026-12-25T10:00:00", "2026-12-25 10:00:00 ", "2026-02-29 10:00:00",
                           "2026-13-01 10:00:00", "2026-12-25 24:00:00", "2026-12-25 10:60:00", "2026-12-25 1a:00:00",
                           "+026-12-25 10:00:00", "2026-12-25 10:00:0-"}) {
    EXPECT_FALSE(ParseLocalTime(text)) << "'" << text << "'";
  }
}

TEST(LocalTimeText, SystemZoneOffsetIsApplied) {
  const UtcSeconds noonUtc{std::chrono::sys_days{std::chrono::year{2026} / 6 / 1}.time_since_epoch() +
                           std::chrono::hours(12)};
  std::string local;
  {
    // EST5 is five hours behind UTC with no summer time rule, so noon in June becomes 12 - 5 = 7
    // whatever zone the machine has.
    platform::testing::ScopedEnv zone("TZ", "EST5");
    // The C library keeps the zone it read last, so a changed TZ is announced before the
    // conversion, and tzset runs again once the block has ended.
    tzset();
    local = FormatLocalTime(SystemLocalTime(noonUtc));
  }
  tzset();
  EXPECT_EQ(local, "2026-06-01 07:00:00");
}

// The ids come from TakeId and are 1 and 2, which leaves the counter at 3. The entry with shownAs
// 0 is still pending, the one with 4242 is not.
ReminderSchedule TwoEntries() {
  ReminderSchedule schedule;
  schedule.Put({schedule.TakeId(), "MISSYOU_NOTIFICATION_ID_1", "FreeCell", "Be Patient!", "Reminder Notification",
                At("2026-12-26 09:30:00"), 0});
  schedule.Put({schedule.TakeId(), "MISSYOU_NOTIFICATION_ID_2", "FreeCell", "quote \" and \\ and \xc3\xa9",
                "Reminder Notification", At("2026-12-27 09:30:00"), 4242});
  return schedule;
}

TEST(ReminderScheduleFile, RoundTripsEveryField) {
  const ReminderSchedule schedule = TwoEntries();
  const auto back = ReminderSchedule::Parse(schedule.Serialize());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, schedule);
  EXPECT_EQ(back->nextId, 3);
  EXPECT_TRUE(back->entries[0].Pending());
  EXPECT_FALSE(back->entries[1].Pending());
}

// Each document is refused whole: nothing of it is taken.
TEST(ReminderScheduleFile, RefusesDamagedOrForeignDocuments) {
  const std::string entry =
      R"({"id":1,"type":"T","title":"A","body":"B","channel":"C","delivery":"2026-12-26 09:30:00","shownAs":0})";
  // The default head is valid, with nextId 5 above the id 1 in use, so a case can damage the head
  // or the entries alone.
  auto document = [](const std::string& entries, const std::string& head = R"("format":"freecell-notifications","version":1,"nextId":5)") {
    return "{" + head + R"(,"entries":[)" + entries + "]}";
  };
  ASSERT_TRUE(ReminderSchedule::Parse(document(entry))) << "the well-formed base case must be read";
  const std::string longText(ReminderSchedule::kMaxTextBytes + 1, 'x');
  std::string manyEntries;
  // Each entry has its own id, so the count is what is wrong. The case below uses nextId 100,
  // which must stay above kMaxEntries + 1, or the document would be refused for its counter
  // instead.
  for (std::size_t i = 1; i <= ReminderSchedule::kMaxEntries + 1; ++i) {
    if (i > 1) manyEntries += ",";
    manyEntries += R"({"id":)" + std::to_string(i) +
                   R"(,"type":"T","title":"A","body":"B","channel":"C","delivery":"2026-12-26 09:30:00","shownAs":0})";
  }
  const struct {
    const char* why;
    // An id equal to nextId would be handed out a second time. The number 18446744073709551615 is
    // 2^64 - 1, which would become another value if it were cut to 32 bits instead of range
    // checked. Blanks after the closing brace are legal JSON, so the last case is wrong by size
    // alone.
    std::string text;
  } cases[] = {
      {"not JSON", "{\"format\":"},
      {"not an object", "[1,2,3]"},
      {"another program's file", document(entry, R"("format":"other","version":1,"nextId":5)")},
      {"a later version", document(entry, R"("format":"freecell-notifications","version":2,"nextId":5)")},
      {"no counter", document(entry, R"("format":"freecell-notifications","version":1)")},
      {"an id at the counter", document(entry, R"("format":"freecell-notifications","version":1,"nextId":1)")},
      {"the same id twice", document(entry + "," + entry)},
      {"a missing field", document(R"({"id":1,"type":"T","title":"A","body":"B","channel":"C","shownAs":0})")},
      {"a text where a number goes", document(R"({"id":"1","type":"T","title":"A","body":"B","channel":"C","delivery":"2026-12-26 09:30:00","shownAs":0})")},
      {"a zero id", document(R"({"id":0,"type":"T","title":"A","body":"B","channel":"C","delivery":"2026-12-26 09:30:00","shownAs":0})")},
      {"a negative server id", document(R"({"id":1,"type":"T","title":"A","body":"B","channel":"C","delivery":"2026-12-26 09:30:00","shownAs":-1})")},
      {"a server id past 32 bits", document(R"({"id":1,"type":"T","title":"A","body":"B","channel":"C","delivery":"2026-12-26 09:30:00","shownAs":18446744073709551615})")},
      {"an impossible date", document(R"({"id":1,"type":"T","title":"A","body":"B","channel":"C","delivery":"2026-02-30 09:30:00","shownAs":0})")},
      {"an overlong text", document(R"({"id":1,"type":"T","title":")" + longText + R"(","body":"B","channel":"C","delivery":"2026-12-26 09:30:00","shownAs":0})")},
      {"too many entries", document(manyEntries, R"("format":"freecell-notifications","version":1,"nextId":100)")},
      {"nested too deep", document(R"({"id":1,"type":"T","title":"A","body":"B","channel":"C","delivery":"2026-12-26 09:30:00","shownAs":0,"x":[[[[]]]]})")},
      {"too big", document(entry) + std::string(ReminderSchedule::kMaxFileBytes, ' ')},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReminderSchedule::Parse(c.text)) << c.why;
}

TEST(ReminderScheduleFile, BracketsInsideTextsDoNotCountAsNesting) {
  ReminderSchedule schedule;
  // The body holds a backslash followed by a quote. A depth counter that misread their escapes
  // would take the string as ended and count the four brackets after it as nesting.
  schedule.Put({schedule.TakeId(), "T", "[[[[[[", "{{{{{{ \\\" [[[[", "C", At("2026-12-26 09:30:00"), 0});
  EXPECT_TRUE(ReminderSchedule::Parse(schedule.Serialize()));
}

// What the game writes must read back: a refused file would lose every reminder in it.
TEST(ReminderScheduleFile, RefusesToHoldWhatItCouldNotReadBack) {
  ReminderSchedule schedule;
  const std::string longText(ReminderSchedule::kMaxTextBytes + 1, 'x');
  EXPECT_THROW(schedule.Put({schedule.TakeId(), "T", "A", longText, "C", At("2026-12-26 09:30:00"), 0}), std::runtime_error);
  const std::string full(ReminderSchedule::kMaxTextBytes, '\x01');  // six bytes each once escaped
  for (std::size_t i = 0; i < ReminderSchedule::kMaxEntries; ++i) {
    schedule.Put({schedule.TakeId(), "T", "A", "B", "C", At("2026-12-26 09:30:00"), 0});
  }
  EXPECT_THROW(schedule.Put({schedule.TakeId(), "T", "A", "B", "C", At("2026-12-26 09:30:00"), 0}), std::runtime_error);
  EXPECT_TRUE(ReminderSchedule::Parse(schedule.Serialize()));
  // Set directly on the entries, past Put's checks. Each body is within the text limit, but
  // escaping makes the whole document too large, which shows up only when it is serialized.
  for (auto& e : schedule.entries) e.body = full;
  EXPECT_THROW(schedule.Serialize(), std::runtime_error);
}

TEST(ReminderStoreFile, KeepsAnUnreadableFileAsideAndStartsAnew) {
  TempFolder folder;
  ReminderStore store(folder.Path());
  WriteFile(store.File(), "not a schedule");
  platform::LogCapture log;
  store.Update([](ReminderSchedule& s) { s.Put({s.TakeId(), "T", "A", "B", "C", At("2026-12-26 09:30:00"), 0}); });
  EXPECT_EQ(ReadFile(folder / "notifications.json.bad-1"), "not a schedule");
  EXPECT_EQ(store.Read().entries.size(), 1u);
  EXPECT_TRUE(log.Contains("unreadable schedule kept as"));

  // A second damaged file does not replace the first one kept aside.
  WriteFile(store.File(), "{\"format\":\"someone else\"}");
  // A plain Read is enough to move a refused file aside. As bad-1 is taken, this one becomes
  // bad-2.
  EXPECT_TRUE(store.Read().entries.empty());
  EXPECT_EQ(ReadFile(folder / "notifications.json.bad-1"), "not a schedule");
  EXPECT_EQ(ReadFile(folder / "notifications.json.bad-2"), "{\"format\":\"someone else\"}");
}

TEST(ReminderStoreFile, AChangeThatThrowsWritesNothing) {
  TempFolder folder;
  ReminderStore store(folder.Path());
  store.Update([](ReminderSchedule& s) { s.Put({s.TakeId(), "T", "A", "B", "C", At("2026-12-26 09:30:00"), 0}); });
  const std::string before = ReadFile(store.File());
  // The schedule is already emptied when the throw comes, so the file keeps its bytes only if
  // nothing is written before the change has returned.
  EXPECT_THROW(store.Update([](ReminderSchedule& s) {
                 s.entries.clear();
                 throw std::runtime_error("half way");
               }),
               std::runtime_error);
  EXPECT_EQ(ReadFile(store.File()), before);
}

// The running game gathers a frame's changes: one write at Commit, and a change that throws takes
// only itself back.
TEST(ReminderStoreFile, AHeldStoreWritesOnceAtCommit) {
  TempFolder folder;
  ReminderStore held(folder.Path(), nullptr, true);
  held.Update([](ReminderSchedule& s) { s.Put({s.TakeId(), "A", "A", "B", "C", At("2026-12-26 09:30:00"), 0}); });
  held.Update([](ReminderSchedule& s) { s.Put({s.TakeId(), "B", "A", "B", "C", At("2026-12-27 09:30:00"), 0}); });
  // Throws after clearing both gathered entries; the count of two below shows that the earlier
  // changes outlive it.
  EXPECT_THROW(held.Update([](ReminderSchedule& s) {
                 s.entries.clear();
                 throw std::runtime_error("half way");
               }),
               std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(held.File())) << "nothing is written before the commit";
  EXPECT_EQ(held.Read().entries.size(), 2u);
  held.Commit();
  ReminderStore reader(folder.Path());
  EXPECT_EQ(reader.Read().entries.size(), 2u);
}

}  // namespace
}  // namespace services::notifications
