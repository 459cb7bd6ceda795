/*
 * Checks how a text of alternating deck and solution lines is split, counted and drawn from in
 * pairs.
 */
#include "daily/SolutionAsset.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace daily {
namespace {

TEST(SolutionAssetTest, TwoLinesSplitIntoThreeAndFormOnePair) {
  const auto asset = SolutionAsset::FromText("A\r\nB\r\n");
  ASSERT_EQ(asset.Lines().size(), 3u);
  // The split is at the line feed alone, so the carriage return stays in Lines() and is gone only
  // from what Get returns. The empty piece after the last line feed belongs to no pair.
  EXPECT_EQ(asset.Lines()[0], "A\r");
  EXPECT_EQ(asset.Lines()[2], "");
  EXPECT_EQ(asset.Count(), 1);
  EXPECT_EQ(asset.Get(), (std::array<std::string, 2>{"A", "B"}));
}

TEST(SolutionAssetTest, EveryPairCanBeDrawnAndLinesStayPaired) {
  const auto asset = SolutionAsset::FromText("d0\r\ns0\r\nd1\r\ns1\r\nd2\r\ns2\r\n");
  ASSERT_EQ(asset.Count(), 3);
  // The fixed seed makes the 200 draws the same on each run.
  platform::Random random(7);
  std::set<std::string> decks;
  for (int i = 0; i < 200; ++i) {
    const auto pair = asset.Get(random);
    ASSERT_EQ(pair[0].substr(1), pair[1].substr(1));
    decks.insert(pair[0]);
  }
  EXPECT_EQ(decks, (std::set<std::string>{"d0", "d1", "d2"}));
}

TEST(SolutionAssetTest, TextWithoutAPairGivesEmptyTexts) {
  for (const char* text : {"", "only\r\n"}) {
    const auto asset = SolutionAsset::FromText(text);
    EXPECT_EQ(asset.Count(), 0);
    const auto pair = asset.Get();
    EXPECT_EQ(pair[1], "");
  }
}

}  // namespace
}  // namespace daily
