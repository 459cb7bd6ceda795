/*
 * Checks how a remembered window rectangle is turned into a usable one, and how it is stored. The
 * table at the bottom feeds its rows to one parameterised test, which passes a stored rectangle
 * and the display rectangles to Fit and compares the answer. A separate test saves and loads
 * through an in-memory store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "platform/MemoryPrefStore.h"
#include "platform/WindowPlacement.h"

namespace platform {
namespace {

struct PlacementCase {
  const char* name;
  std::optional<ScreenRect> stored;
  std::vector<ScreenRect> displays;
  // Empty means that Fit has to reject the placement, which is a different outcome from a
  // corrected rectangle.
  std::optional<ScreenRect> expected;
};

// GoogleTest finds this through argument-dependent lookup and prints the row's name in a failure.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, FitsTheStoredWindowToADisplayThatExists) {
  const PlacementCase& c = GetParam();
  const std::optional<ScreenRect> fitted = WindowPlacement::Fit(c.stored, c.displays);
  // ASSERT ends the test on a mismatch, because the comparison below dereferences c.expected
  // whenever fitted has a value.
  ASSERT_EQ(fitted.has_value(), c.expected.has_value());
  if (fitted) {
    EXPECT_EQ(*fitted, *c.expected);
  }
}

const ScreenRect kLaptop{0, 0, 1920, 1050};
const ScreenRect kRightMonitor{1920, 0, 2560, 1410};

// Rectangles read x, y, width, height. At x 1500 a width of 1000 ends at 2500, past 1920, so x
// becomes 1920 - 1000 = 920, and y rises from -200 to 0. The straddling window spans 1700 to 2900:
// 220 columns on the laptop and 980 on the right monitor, so it moves to x 1920. The sliver shows
// 1920 - 1880 = 40 columns and is rejected.
INSTANTIATE_TEST_SUITE_P(
    Starts, WindowPlacementTest,
    ::testing::Values(
        PlacementCase{"first_start", std::nullopt, {kLaptop}, std::nullopt},
        PlacementCase{"kept_as_it_was", ScreenRect{100, 80, 1536, 864}, {kLaptop}, ScreenRect{100, 80, 1536, 864}},
        PlacementCase{"on_the_second_display", ScreenRect{2200, 100, 1600, 900}, {kLaptop, kRightMonitor},
                      ScreenRect{2200, 100, 1600, 900}},
        PlacementCase{"second_display_gone", ScreenRect{2200, 100, 1600, 900}, {kLaptop}, std::nullopt},
        PlacementCase{"half_off_the_edge_moves_on", ScreenRect{1500, -200, 1000, 600}, {kLaptop},
                      ScreenRect{920, 0, 1000, 600}},
        PlacementCase{"straddling_takes_the_display_with_more", ScreenRect{1700, 50, 1200, 700},
                      {kLaptop, kRightMonitor}, ScreenRect{1920, 50, 1200, 700}},
        PlacementCase{"larger_than_the_display_shrinks", ScreenRect{0, 0, 3000, 2000}, {kLaptop},
                      ScreenRect{0, 0, 1920, 1050}},
        PlacementCase{"a_sliver_on_screen_is_off_screen", ScreenRect{1880, 100, 1200, 700}, {kLaptop}, std::nullopt},
        PlacementCase{"tiny_is_damage", ScreenRect{10, 10, 40, 30}, {kLaptop}, std::nullopt},
        PlacementCase{"huge_is_damage", ScreenRect{0, 0, 100000, 900}, {kLaptop}, std::nullopt},
        PlacementCase{"negative_size_is_damage", ScreenRect{0, 0, -1600, 900}, {kLaptop}, std::nullopt},
        PlacementCase{"far_away_does_not_overflow", ScreenRect{INT_MAX - 10, INT_MAX - 10, 1600, 900}, {kLaptop},
                      std::nullopt},
        PlacementCase{"no_display", ScreenRect{100, 80, 1536, 864}, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlacementStoreTest, KeepsAllFourValuesAndNeedsThemAll) {
  MemoryPrefStore store;
  EXPECT_FALSE(WindowPlacement::Load(store).has_value());
  WindowPlacement::Save(store, {12, 34, 1280, 720});
  ASSERT_TRUE(WindowPlacement::Load(store).has_value());
  EXPECT_EQ(*WindowPlacement::Load(store), (ScreenRect{12, 34, 1280, 720}));
  store.DeleteKey(WindowPlacement::kHeight);
  EXPECT_FALSE(WindowPlacement::Load(store).has_value()) << "three values are no placement";
}

}  // namespace
}  // namespace platform
