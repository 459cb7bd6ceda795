/*
 * Checks the answers to a tap that can't move a card: the prompt about free cells and the sideways
 * shake. A tap goes through the input host to the recorded card actions, whose onClick calls back
 * into the view. The prompt test plays one scene with a run of four and a run of three, just over
 * and just at the limit. The shake tests follow the card's position over single frames and check
 * that it comes back to where it began.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "platform/scene/Text.h"
#include "table/BlinkEffect.h"

namespace table::testing {
namespace {

// Column 0 ends in a run of `run` cards (6 of diamonds on top); the card under the run breaks it.
struct RunCase {
  const char* name;
  std::vector<int> column0;
  int run;
  // Empty when the run fits and no prompt is expected.
  std::string prompt;
};

const int kSixDiamonds = CardId(0, 6);
const int kSevenClubs = CardId(2, 7);
const int kEightHearts = CardId(1, 8);
const int kNineSpades = CardId(3, 9);
const int kNineDiamonds = CardId(0, 9);

class FreeCellWarningTest : public InputFixture, public ::testing::WithParamInterface<RunCase> {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    // The controller's answer when the tapped run has no better place.
    actions.onClick = [this](int id) {
      CardItem* card = view->getCardById(id);
      view->ShakeCard(card);
      if (!view->IsFreecellEnough(card)) view->ShowFreeCellWaring(true, card);
    };
  }

  bool Blinking(const CardItem* card) const { return card->blinkEffect->IsShown(); }
};

TEST_P(FreeCellWarningTest, ARunLongerThanTheEmptyFreeCellsAllowShowsThePrompt) {
  storage::GameSettings::instance().cardSlot = 2;
  Deal(DeckWithColumn0(GetParam().column0));
  // An empty column lets the whole run be picked up, though the free cells alone can't carry it.
  EmptyColumnOnto(7, 6);
  world->Advance(0.2);
  // Column 0 holds seven cards, so a run of four starts at index 3 and a run of three at index 4.
  CardItem* runBottom = ColumnCards(0)[static_cast<std::size_t>(7 - GetParam().run)];
  ASSERT_EQ(runBottom->CountChildCard(), GetParam().run);
  // The run must be free to pick up, so that the number of free cells and not a lock decides the
  // outcome.
  ASSERT_FALSE(runBottom->Hide());

  Tap(runBottom);
  ASSERT_EQ(actions.clicks.size(), 1u);
  world->Advance(0.05);

  const bool warned = !GetParam().prompt.empty();
  EXPECT_EQ(view->IsFreecellEnough(runBottom), !warned);
  EXPECT_EQ(view->PromptTextObject->ActiveSelf(), warned);
  EXPECT_EQ(view->PromptText->String(), GetParam().prompt);
  // Right-handed portrait plays free cells 2 and 3; the hidden two neither count nor blink.
  EXPECT_FALSE(Blinking(FreeCell(0)));
  EXPECT_FALSE(Blinking(FreeCell(1)));
  EXPECT_EQ(Blinking(FreeCell(2)), warned);
  EXPECT_EQ(Blinking(FreeCell(3)), warned);
  // The warning makes the cells blink without entering them in blinkCards, the list that
  // blinkStack fills.
  EXPECT_TRUE(view->blinkCards.empty());

  // This reaches 3.8 s after the tap, by when the prompt and the blinking have ended without
  // another call.
  world->Advance(3.75);
  EXPECT_FALSE(view->PromptTextObject->ActiveSelf());
  EXPECT_EQ(view->PromptText->String(), "");
  EXPECT_FALSE(Blinking(FreeCell(2)));
  EXPECT_FALSE(Blinking(FreeCell(3)));
}

// The two cases differ in the order of the nines. With 9♠ on 9♦ the run is 9♠ 8♥ 7♣ 6♦, four
// cards; with 9♦ on 9♠ it stops at 8♥, because 9♦ and 8♥ are both red.
INSTANTIATE_TEST_SUITE_P(
    Table, FreeCellWarningTest,
    ::testing::Values(RunCase{"FourCards",
                              {CardId(2, 13), CardId(0, 12), kNineDiamonds, kNineSpades, kEightHearts, kSevenClubs,
                               kSixDiamonds},
                              4,
                              "With 2 empty Free Cells you can <color=green>move up to 3 cards at once.</color>"},
                      RunCase{"ThreeCards",
                              {CardId(2, 13), CardId(0, 12), kNineSpades, kNineDiamonds, kEightHearts, kSevenClubs,
                               kSixDiamonds},
                              3,
                              ""}),
    [](const auto& info) { return std::string(info.param.name); });

using ShakeTest = InputFixture;

TEST_F(ShakeTest, AFailedTapShakesTheCardSidewaysAndPutsItBack) {
  Deal(617);
  actions.onClick = [this](int id) { view->ShakeCard(view->getCardById(id)); };
  CardItem* card = Top(0);
  const platform::Vec3 home = card->GetNode().LocalPosition();
  // Set by hand so that the last check shows the shake clearing it.
  card->isMoving = true;

  Tap(card);
  float widest = 0.0f;
  // Six frames cover 0.1 s, while the shake is still running; the 0.15 s advanced afterwards take
  // it past its end.
  for (int frame = 0; frame < 6; ++frame) {
    world->RunFrame(1.0 / 60.0);
    const platform::Vec3 now = card->GetNode().LocalPosition();
    EXPECT_EQ(now.y, home.y);
    widest = std::max(widest, std::abs(now.x - home.x));
  }
  EXPECT_GT(widest, 5.0f);
  EXPECT_LE(widest, 20.0f);
  EXPECT_TRUE(card->highlightEffect->IsShown());

  world->Advance(0.15);
  EXPECT_EQ(card->GetNode().LocalPosition(), home);
  EXPECT_FALSE(card->highlightEffect->IsShown());
  EXPECT_FALSE(card->isMoving);
}

TEST_F(ShakeTest, AShakeStartedDuringAShakeKeepsTheFirstHome) {
  Deal(617);
  CardItem* card = Top(0);
  const platform::Vec3 home = card->GetNode().LocalPosition();
  view->ShakeCard(card);
  // Two frames carry the card away from home, so a second shake that took the current position as
  // its home would leave the card displaced.
  world->RunFrame(1.0 / 60.0);
  world->RunFrame(1.0 / 60.0);
  view->ShakeCard(card);
  world->Advance(0.3);
  EXPECT_EQ(card->GetNode().LocalPosition(), home);
}

}  // namespace
}  // namespace table::testing
