/*
 * Checks how Experiments turns a JSON mapping and remote values into numbers that callers look up
 * by name. Configure takes the mapping text and a lookup function, which Values builds from a
 * plain map; GetExperimentValue then answers from the configured state, or from a preference store
 * when asked to work offline. Cache links the two, since it writes what a later offline instance
 * reads.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "shell/Experiments.h"

namespace shell {
namespace {

// Remote values by key, as the service would answer.
Experiments::ValueOf Values(std::map<std::string, std::string> values) {
  // The map is captured by copy, so the returned function stays usable after the argument is gone.
  // A key that isn't in the map gives a default RemoteConfigValue, which stands for a value the
  // service doesn't have.
  return [values](const std::string& key) {
    auto found = values.find(key);
    return found == values.end() ? RemoteConfigValue()
                                 : RemoteConfigValue(found->second, RemoteConfigValue::Source::Remote);
  };
}

TEST(Experiments, StartWithTwentyFiveExperimentsAtZero) {
  Experiments experiments;
  ASSERT_EQ(experiments.Values().size(), 25u);
  EXPECT_EQ(experiments.Values().front().first, "A");
  EXPECT_EQ(experiments.Values().back().first, "Y");
  EXPECT_EQ(experiments.ConfigInfo(),
            "_A_0_B_0_C_0_D_0_E_0_F_0_G_0_H_0_I_0_J_0_K_0_L_0_M_0_N_0_O_0_P_0_Q_0_R_0_S_0_T_0_U_0_V_0_W_0_X_0_Y_0");
}

TEST(Experiments, MappingReadsEachKeysValueAndSkipsWhatItCannot) {
  Experiments experiments;
  platform::LogCapture log;
  // Only the first and last entries are usable. An empty key, a key without a value, the
  // non-numeric "lots" and a bare string are each skipped, and the call still returns true.
  // Experiment names and keys are stored in upper case.
  const bool parsed = experiments.Configure(
      R"([{"experiment": "b", "stringname": "autoHint"},
          {"experiment": "C", "stringname": ""},
          {"experiment": "d", "stringname": "missing"},
          {"experiment": "e", "stringname": "wordy"},
          "not an entry",
          {"experiment": "new one", "stringname": "defaultCardBack"}])",
      Values({{"autoHint", "1"}, {"wordy", "lots"}, {"defaultCardBack", "-3"}}));
  EXPECT_TRUE(parsed);
  EXPECT_EQ(experiments.Keys(), (std::map<std::string, std::string>{{"AUTOHINT", "B"}, {"DEFAULTCARDBACK", "NEW ONE"}}));
  // The default of 9 differs from both configured values, so falling back to it would show. The
  // lookup ignores case: "autoHint" finds AUTOHINT.
  EXPECT_EQ(experiments.GetExperimentValue("autoHint", 9, false, nullptr), 1);
  EXPECT_EQ(experiments.GetExperimentValue("defaultCardBack", 9, false, nullptr), -3);
  EXPECT_TRUE(log.Contains("Active experiment d has no value set for remote config key missing!"));
  EXPECT_TRUE(log.Contains("Active experiment e has no value set for remote config key wordy!"));
  EXPECT_EQ(experiments.ConfigInfo().substr(0, 8), "_A_0_B_1");
  // Names outside A to Y join at the end, escaped for a URI.
  EXPECT_NE(experiments.ConfigInfo().find("_Y_0_NEW%20ONE_-3"), std::string::npos);
}

TEST(Experiments, AnUnmappedNameGivesTheCallersDefaultAndNamesTheKeys) {
  Experiments experiments;
  experiments.Configure(R"([{"experiment": "a", "stringname": "autoHint"}])", Values({{"autoHint", "1"}}));
  // Capturing starts after Configure, so the log holds only what the lookup writes.
  platform::LogCapture log;
  EXPECT_EQ(experiments.GetExperimentValue("dailyChallenge", 4, false, nullptr), 4);
  EXPECT_TRUE(log.Contains("No experimentKey found for dailyChallenge. Available keys: AUTOHINT",
                           platform::LogLevel::Error));
}

TEST(Experiments, OfflineReadsTheCacheOfTheLastOnlineRun) {
  platform::MemoryPrefStore prefs;
  {
    // The inner scope destroys the online instance, leaving prefs as the only way its values can
    // reach the offline one.
    Experiments online;
    online.Configure(R"([{"experiment": "a", "stringname": "autoHint"}])", Values({{"autoHint", "1"}}));
    online.Cache(prefs);
  }
  EXPECT_EQ(prefs.GetInt("experiment-AUTOHINT-lastValue", -1), 1);
  const Experiments offline;
  // This instance was never configured, so the 1 must come from prefs; the next name was never
  // cached and gives the caller's 2.
  EXPECT_EQ(offline.GetExperimentValue("autoHint", 0, true, &prefs), 1);
  EXPECT_EQ(offline.GetExperimentValue("dailyChallenge", 2, true, &prefs), 2);
}

TEST(Experiments, TextThatIsNotAnArrayChangesNothing) {
  // The last two texts are valid JSON but not arrays, and they are refused just like the malformed
  // ones.
  for (const char* text : {"", "{", R"({"experiment": "a"})", "3"}) {
    Experiments experiments;
    EXPECT_FALSE(experiments.Configure(text, Values({}))) << text;
    EXPECT_TRUE(experiments.Keys().empty());
    EXPECT_EQ(experiments.Values().size(), 25u);
  }
}

}  // namespace
}  // namespace shell
