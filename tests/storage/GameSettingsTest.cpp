/*
 * Checks the values that GameSettings takes from its packaged resource, the built-in ones that
 * remain without it, and the rules that pick a screen orientation. The resource tests read the
 * shared model through Settings(), while the parsing test feeds JSON to an object of its own. The
 * orientation rules are plain functions, tested with a table of cases.
 */
#include "storage/GameSettings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "storage/OrientationType.h"
#include "StorageFixture.h"

namespace storage {
namespace {

using GameSettingsTest = StorageFixture;

TEST_F(GameSettingsTest, PackageValuesComeWithTheResource) {
  const auto& s = Settings();
  ASSERT_EQ(s.calendarRankLevelUp.size(), 3u);
  EXPECT_LT(s.calendarRankLevelUp[0], s.calendarRankLevelUp[1]);
  EXPECT_LT(s.calendarRankLevelUp[1], s.calendarRankLevelUp[2]);
  // The built-in value is 0, so 31 shows that the resource was really loaded.
  EXPECT_EQ(s.danceTotalCounter, 31);
  EXPECT_EQ(s.url, "");
  EXPECT_EQ(s.customSeed, -1);
}

// The daily-challenge files are read by splitting at line feeds into pairs of CR LF lines.
TEST_F(GameSettingsTest, DailyTextsArePairsOfCrLfLines) {
  for (const TextAsset* asset : {&Settings().textAssetOneCard, &Settings().textAssetThreeCards}) {
    const std::string& text = asset->text;
    ASSERT_FALSE(text.empty()) << asset->name;
    // The loop below collects only text that ends in a line feed, so a last line without one would
    // go unnoticed.
    ASSERT_EQ(text.back(), '\n') << asset->name;
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // Each round cuts from just after the previous line feed up to the next one: "a\r\nb\r\n"
    // gives "a\r" and "b\r".
    for (auto lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
      lines.push_back(text.substr(start, lf - start));
      start = lf + 1;
    }
    ASSERT_EQ(lines.size() % 2, 0u) << asset->name;
    for (const auto& line : lines) {
      // Two characters mean at least one before the carriage return. The check must stop the test,
      // because back() on an empty line is undefined.
      ASSERT_GE(line.size(), 2u) << asset->name;
      EXPECT_EQ(line.back(), '\r') << asset->name;
      EXPECT_EQ(line.find('\r'), line.size() - 1) << asset->name;
    }
  }
}

TEST_F(GameSettingsTest, AMissingResourceLeavesBuiltInValues) {
  AssetFiles::SetRoot("/nonexistent-assets");
  // The reset comes after the root is changed, so that the next Settings() call builds the model
  // without the resource.
  GameSettings::ResetInstance();
  EXPECT_EQ(Settings().danceTotalCounter, 0);
  EXPECT_EQ(Settings().cardSlot, 4);
}

TEST(GameSettingsResource, IgnoresFieldsOfTheWrongTypeAndRejectsNonObjects) {
  GameSettings s;
  EXPECT_FALSE(s.LoadResource("[1,2]"));
  // A field of the wrong type is skipped without failing the load, and the field after it is still
  // read.
  EXPECT_TRUE(s.LoadResource(R"({"danceTotalCounter":"many","overflowRecordLimit":5})"));
  EXPECT_EQ(s.danceTotalCounter, 0);
  EXPECT_EQ(s.overflowRecordLimit, 5);
}

struct OrientationCase {
  bool tablet;
  int stored;
  OrientationType current;
  OrientationType expected;
};

// GoogleTest finds this overload by the argument's type and uses it to describe a failing case
// instead of dumping its bytes.
void PrintTo(const OrientationCase& c, std::ostream* os) {
  *os << (c.tablet ? "tablet" : "phone") << ", stored " << c.stored;
}

class OrientationOnLoadTest : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationOnLoadTest, FollowsTheDeviceRule) {
  const auto& c = GetParam();
  EXPECT_EQ(OrientationOnLoad(c.current, c.stored, c.tablet), c.expected);
}

using O = OrientationType;
// A phone gets Portrait whatever is stored. On a tablet 0, 1 and 2 select Auto, Portrait and
// LandSpace, and other numbers such as 3 or -1 keep the current orientation.
INSTANTIATE_TEST_SUITE_P(Rule, OrientationOnLoadTest,
                         ::testing::Values(OrientationCase{false, 2, O::Auto, O::Portrait},
                                           OrientationCase{false, 0, O::LandSpace, O::Portrait},
                                           OrientationCase{false, 9, O::LandSpace, O::Portrait},
                                           OrientationCase{true, 2, O::Portrait, O::LandSpace},
                                           OrientationCase{true, 1, O::Auto, O::Portrait},
                                           OrientationCase{true, 0, O::Portrait, O::Auto},
                                           OrientationCase{true, 3, O::LandSpace, O::LandSpace},
                                           OrientationCase{true, -1, O::Auto, O::Auto}));

TEST(DefaultOrientation, IsAutoOnlyOnATablet) {
  EXPECT_EQ(DefaultOrientation(false), OrientationType::Portrait);
  EXPECT_EQ(DefaultOrientation(true), OrientationType::Auto);
}

}  // namespace
}  // namespace storage
