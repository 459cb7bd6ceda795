/*
 * Checks when the gate lets the game ask for a review, using a clock and settings that the tests
 * change by hand. Each Check that isn't blocked earlier counts one completed game, and the gate
 * opens once the minimum count is reached and the stored date has come. AskLater moves that date
 * on, while a rated version or DisableRate blocks the gate before the count. All state is kept as
 * text or numbers in the preference store, so a second gate on the same store carries on from it.
 * The last two tests cover the date format that the stored date uses.
 */
#include "shell/RatingGate.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "shell/RoundTripDate.h"
#include "shell/TestTimes.h"

namespace StandardModules {
namespace {

using namespace std::chrono;
using shell::testing::Utc;

// The gate on a store of its own and a clock that moves only when told.
class RatingGateTest : public ::testing::Test {
 protected:
  // The gate calls back for the time and the settings, so a test changes `now` or `settings` after
  // the gate is built. Gates made in one test share the store.
  RatingGate MakeGate() {
    return RatingGate(store, [this] { return now; }, [this] { return settings; });
  }
  // Checks until the gate opens; the number of checks it took, or 0 when it stayed shut.
  int ChecksUntilOpen(RatingGate& gate, int limit = 20) {
    // Every call to Check may add to the stored count, so this helper changes the state it
    // measures.
    for (int i = 1; i <= limit; ++i) {
      if (gate.Check()) return i;
    }
    return 0;
  }
  std::string Stored(const char* suffix) const { return store.GetString(std::string("ratewatch") + suffix, "<none>"); }

  platform::MemoryPrefStore store;
  UtcTime now = Utc(2024, 3, 10, 9, 30);
  RatingGate::Settings settings{5, "1.4", true};
};

TEST_F(RatingGateTest, TheFifthCompletedGamePassesWithMinCountFive) {
  RatingGate gate = MakeGate();
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(gate.Check()) << i;
  EXPECT_EQ(Stored(".count"), "4");
  EXPECT_TRUE(gate.Check());
  EXPECT_EQ(Stored(".count"), "5");
  // The first check to get past the count sets up the date in both forms.
  EXPECT_EQ(Stored(".date"), "2024-03-10T09:30:00.0000000Z");
  EXPECT_EQ(Stored(".strTicks"), std::to_string(RoundTripDate::ToTicks(floor<Ticks>(now))));
}

TEST_F(RatingGateTest, APromptClosesTheGateForTwoDaysAndTheFourthPostponementForSeven) {
  RatingGate gate = MakeGate();
  ASSERT_EQ(ChecksUntilOpen(gate), 5);
  struct Step {
    int postponement;
    hours closedFor;
  };
  // The first three postponements last 2 days and those from the fourth on 7 days (168 hours).
  // Each runs from the moment of AskLater. One minute early is still shut and the exact moment is
  // open, so the limit itself counts as reached.
  for (const Step step : {Step{1, 48h}, Step{2, 48h}, Step{3, 48h}, Step{4, 168h}, Step{5, 168h}}) {
    SCOPED_TRACE(step.postponement);
    gate.AskLater();
    EXPECT_EQ(store.GetInt("maxAskLaters"), step.postponement);
    now += step.closedFor - 1min;
    EXPECT_FALSE(gate.Check());
    now += 1min;
    EXPECT_TRUE(gate.Check());
  }
}

TEST_F(RatingGateTest, HalfWayThroughThePostponementTheGateIsStillShut) {
  RatingGate gate = MakeGate();
  ASSERT_EQ(ChecksUntilOpen(gate), 5);
  gate.AskLater();
  // Of the 48 hours 12 are left. Counted in whole days that would be 0, so the comparison must use
  // the exact time.
  now += 36h;  // less than one whole day before the date
  EXPECT_FALSE(gate.Check());
}

TEST_F(RatingGateTest, ARatedVersionBlocksUntilTheVersionChanges) {
  RatingGate gate = MakeGate();
  gate.RegisterUserRated();
  EXPECT_EQ(Stored(".version"), "1.4");
  EXPECT_EQ(ChecksUntilOpen(gate), 0);
  EXPECT_EQ(Stored(".count"), "<none>");  // blocked before the count

  settings.version = "1.5";
  gate.UpdateRateParms();
  // The blocked checks were not counted, so the new version needs its full five.
  EXPECT_EQ(ChecksUntilOpen(gate), 5);
}

TEST_F(RatingGateTest, WithoutTheVersionFlagARatedVersionMayBeAskedAgain) {
  settings.checkRatingVersion = false;
  RatingGate gate = MakeGate();
  gate.RegisterUserRated();
  EXPECT_EQ(ChecksUntilOpen(gate), 5);
}

TEST_F(RatingGateTest, DisablingKeepsItShutForGood) {
  RatingGate gate = MakeGate();
  gate.DisableRate();
  EXPECT_EQ(Stored(".disabled"), "true");
  EXPECT_EQ(ChecksUntilOpen(gate), 0);
  now += hours(24 * 365);
  // A new gate a year later is still shut, so the block comes from the store and not from the
  // first gate's memory.
  EXPECT_FALSE(MakeGate().Check());
}

TEST_F(RatingGateTest, MinCountFollowsTheRemoteValueOnUpdate) {
  RatingGate gate = MakeGate();
  settings.minCount = 2;
  EXPECT_FALSE(gate.Check());
  EXPECT_FALSE(gate.Check());  // still 5 until the parameters are refreshed
  gate.UpdateRateParms();
  // This is the third check, so the count of 3 passes the new minimum of 2 but would not have
  // passed 5.
  EXPECT_TRUE(gate.Check());
}

TEST_F(RatingGateTest, DamagedStoredValuesNeverThrowAndCountAsTheirDefaults) {
  struct Case {
    const char* count;
    const char* date;
    const char* ticks;
    bool opens;
    const char* why;
  };
  // A stored count of 4 makes the next check the fifth, so in those cases the date alone decides.
  // "many" becomes 1 of 5 and stays shut. 11:30 at +02:00 is 09:30 UTC, exactly the test's `now`,
  // so the gate opens.
  const Case cases[] = {
      {"4", "yesterday", "0", true, "an unreadable date is set up again as now"},
      {"4", "null", "soon", true, "ticks that are not a number count as 0 (year 1)"},
      {"4", "null", "-5", true, "ticks before year 1 count as 0"},
      {"4", "null", "99999999999999999999999", true, "ticks past the range count as 0"},
      {"many", "null", "0", false, "an unreadable count starts again at 1"},
      {"4", "2024-03-12T09:30:00.0000000Z", "0", false, "a date two days ahead, read from its text"},
      {"4", "2024-03-10T11:30:00+02:00", "0", true, "an offset is taken into account"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    store.DeleteAll();
    store.SetString("ratewatch.count", c.count);
    store.SetString("ratewatch.date", c.date);
    store.SetString("ratewatch.strTicks", c.ticks);
    RatingGate gate = MakeGate();
    EXPECT_EQ(gate.Check(), c.opens);
  }
}

TEST_F(RatingGateTest, EveryDecisionIsLogged) {
  RatingGate gate = MakeGate();
  platform::LogCapture log;
  gate.Check();
  EXPECT_TRUE(log.Contains("no review prompt: check 1 of 5"));
  for (int i = 0; i < 4; ++i) gate.Check();
  EXPECT_TRUE(log.Contains("may ask for a review: check 5"));
}

TEST(RoundTripDateTest, TextAndTicksRoundTrip) {
  // A tick is 100 nanoseconds, so 6,160,000 ticks are 0.616 seconds, written with seven digits as
  // .6160000.
  const TickTime moment = floor<Ticks>(Utc(2022, 1, 27, 13, 9, 15)) + Ticks(6'160'000);
  EXPECT_EQ(RoundTripDate::Format(moment), "2022-01-27T13:09:15.6160000Z");
  EXPECT_EQ(RoundTripDate::Parse("2022-01-27T13:09:15.6160000Z"), moment);
  // Short fractions are filled up with zeros, an offset is subtracted (14:39:15 less 1:30 is
  // 13:09:15), and a text without a zone is read as UTC.
  EXPECT_EQ(RoundTripDate::Parse("2022-01-27T13:09:15.616Z"), moment);
  EXPECT_EQ(RoundTripDate::Parse("2022-01-27T14:39:15.6160000+01:30"), moment);
  EXPECT_EQ(RoundTripDate::Parse("2022-01-27T13:09:15.6160000"), moment);
  EXPECT_EQ(RoundTripDate::FromTicks(RoundTripDate::ToTicks(moment)), moment);
  EXPECT_EQ(RoundTripDate::ToTicks(*RoundTripDate::FromTicks(0)), 0);
  EXPECT_EQ(RoundTripDate::Format(*RoundTripDate::FromTicks(0)), "0001-01-01T00:00:00.0000000Z");
  EXPECT_EQ(RoundTripDate::Format(*RoundTripDate::FromTicks(RoundTripDate::kMaxTicks)),
            "9999-12-31T23:59:59.9999999Z");
  // The tick count of the Unix epoch, as stored dates count it.
  EXPECT_EQ(RoundTripDate::ToTicks(TickTime{}), 621355968000000000);
}

TEST(RoundTripDateTest, TextsThatDoNotRead) {
  // Besides impossible dates and hour 24, a fraction needs one to seven digits, an offset
  // two-digit hours, and nothing may follow the zone. The result must also stay within years 1 to
  // 9999 after the offset: 9999-12-31T23:59:59-01:00 would fall in year 10000.
  for (const char* text : {"", "null", "2022-01-27", "2022-13-01T00:00:00Z", "2022-02-30T00:00:00Z",
                           "2022-01-27T24:00:00Z", "2022-01-27T13:09:15.Z", "2022-01-27T13:09:15.12345678Z",
                           "2022-01-27T13:09:15Zjunk", "2022-01-27T13:09:15+1:00", "0000-01-01T00:00:00Z",
                           "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-01:00", "2022-01-27 13:09:15Z"}) {
    EXPECT_EQ(RoundTripDate::Parse(text), std::nullopt) << text;
  }
  // Both ends of the range, 0 and kMaxTicks, are valid; one step beyond either is not.
  EXPECT_EQ(RoundTripDate::FromTicks(-1), std::nullopt);
  EXPECT_EQ(RoundTripDate::FromTicks(RoundTripDate::kMaxTicks + 1), std::nullopt);
}

}  // namespace
}  // namespace StandardModules
