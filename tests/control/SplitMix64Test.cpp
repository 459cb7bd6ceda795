#include "control/SplitMix64.h"

#include <gtest/gtest.h>

namespace control {
namespace {

// The published reference outputs of SplitMix64: the daily lists of every installation rest on
// these, so they must never change.
TEST(SplitMix64Test, MatchesTheReferenceSequence) {
  SplitMix64 zero(0);
  EXPECT_EQ(zero.Next(), 0xE220A8397B1DCDAFull);
  SplitMix64 generator(1234567);
  EXPECT_EQ(generator.Next(), 6457827717110365317ull);
  EXPECT_EQ(generator.Next(), 3203168211198807973ull);
  EXPECT_EQ(generator.Next(), 9817491932198370423ull);
}

TEST(SplitMix64Test, NumbersDerivedFromTheSequenceAreFrozen) {
  SplitMix64 below(1234567);
  EXPECT_EQ(below.NextBelow(1000000), static_cast<int>(6457827717110365317ull % 1000000));
  SplitMix64 unit(1234567);
  EXPECT_EQ(unit.NextUnit(), static_cast<double>(6457827717110365317ull >> 11) * 0x1.0p-53);
  for (int i = 0; i < 1000; ++i) {
    const double value = unit.NextUnit();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
  }
}

}  // namespace
}  // namespace control
