/*
 * Checks the blinking frame of a card: its pulse over time, and the list through which the view
 * stops it. blinkStack starts the frame on a card and on those lying on it and enters them in
 * blinkCards; UnblinkAll stops the listed cards and empties the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TableFixture.h"
#include "platform/Log.h"
#include "platform/scene/Drawable.h"
#include "table/BlinkEffect.h"

namespace table::testing {
namespace {

using BlinkTest = TableFixture;

TEST_F(BlinkTest, TheFramePulsesFromTransparentToOpaqueOnceASecond) {
  Deal(617);
  BlinkEffect* blink = Top(0)->blinkEffect;
  view->blinkStack(Top(0), true);
  EXPECT_FLOAT_EQ(blink->alpha, 0.2f);
  EXPECT_TRUE(blink->IsShown());

  // The times at which the frame turns from fading out to fading in.
  std::vector<double> turns;
  float previous = blink->alpha;
  // Starts as true so that an opening fade-in isn't taken for a turn; a turn is a fall followed by
  // a rise.
  bool rising = true;
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    world->RunFrame(1.0 / 60.0);
    const float now = blink->alpha;
    EXPECT_FLOAT_EQ(blink->sprite->GetColor().a, now);
    if (!rising && now > previous) turns.push_back(world->GetTime().time);
    rising = now > previous;
    previous = now;
    lowest = std::min(lowest, now);
    highest = std::max(highest, now);
  }
  // Fading down and up within a second changes alpha by about 2/60, or 0.033, a frame, so a
  // sampled extreme can miss the real one by nearly that much.
  EXPECT_LE(lowest, 0.0f + 0.04f);
  EXPECT_GE(highest, 1.0f - 0.04f);
  ASSERT_GE(turns.size(), 2u);
  EXPECT_NEAR(turns[1] - turns[0], 1.0, 2.0 / 60.0);
}

TEST_F(BlinkTest, BlinkingARunListsEachCardAndUnblinkAllStopsThemAll) {
  Deal(617);
  // Column 3 holds seven cards, so index 5 is the one just under the top.
  CardItem* lower = ColumnCards(3)[5];
  CardItem* upper = Top(3);
  view->blinkStack(lower, true);
  EXPECT_EQ(view->blinkCards, (std::vector<CardItem*>{lower, upper}));
  EXPECT_TRUE(upper->blinkEffect->IsShown());
  // The blinking pile draws over the others.
  EXPECT_EQ(Column(3)->GetNode().GetSiblingIndex(), static_cast<int>(Column(3)->GetNode().Parent()->ChildCount()) - 1);

  view->UnblinkAll();
  EXPECT_TRUE(view->blinkCards.empty());
  EXPECT_FALSE(lower->blinkEffect->IsShown());
  EXPECT_FALSE(upper->blinkEffect->IsShown());
}

TEST_F(BlinkTest, AVanishedBlinkingCardIsReportedAndTheOthersStillStop) {
  Deal(617);
  CardItem* kept = Top(0);
  CardItem* gone = Top(1);
  view->blinkStack(kept, true);
  view->blinkStack(gone, true);
  // Detached first, so that the column no longer points at the destroyed card while blinkCards
  // still lists it.
  gone->parentCard()->SetChildCard(nullptr);
  gone->GetNode().Destroy();

  platform::LogCapture log;
  view->UnblinkAll();

  EXPECT_TRUE(log.Contains("Detected null reference in blink cards. List forced cleared!", platform::LogLevel::Error));
  EXPECT_TRUE(view->blinkCards.empty());
  EXPECT_FALSE(kept->blinkEffect->IsShown());
}

}  // namespace
}  // namespace table::testing
