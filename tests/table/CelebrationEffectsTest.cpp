/*
 * Drives the two card celebrations frame by frame: the burst of suit pictures when a card reaches
 * a foundation, and the cards that pour in from both sides on key M. The salute tests move the ace
 * of hearts and read the view's particle emitter. The waterfall tests give the component a seeded
 * random source, then find its cards under the spawn points and check their timing, direction and
 * end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "platform/Random.h"
#include "platform/input/Keys.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "storage/art/CelebrationArt.h"
#include "table/CardWaterfall.h"
#include "table/SaluteAnimator.h"
#include "table/WinCardParticle.h"

namespace table::testing {
namespace {

using storage::art::CelebrationArt;

// ---------------------------------------------------------------------------- the salute

struct SaluteCase {
  const char* what;
  bool effects;
  bool home;  // onto a foundation, else onto a free cell
  // Live particles expected in the first frame that shows any, or 0 if none may come.
  int burst;
};

class SaluteTest : public TableFixture, public ::testing::WithParamInterface<SaluteCase> {
 protected:
  // The ace of hearts on top of column 0, dealt.
  void DealHeartAceOnTop() { Deal(DeckWithColumn0({5, 6, 7, 8, 9, 10, CardId(1, 1)})); }
  platform::ParticleEmitter& Emitter() const { return *view->saluteParticles; }
};

TEST_P(SaluteTest, BurstsInTheCardsSuitWhenItLandsHomeWithEffectsOn) {
  const SaluteCase& c = GetParam();
  storage::GameSettings::instance().isEffectSet = c.effects;
  DealHeartAceOnTop();
  CardItem* ace = Card(CardId(1, 1));
  ASSERT_EQ(Top(0), ace);
  // Foundation 1 belongs to suit 1, the suit of the ace being moved.
  CardItem* target = c.home ? view->foundationStacks[1] : FreeCell(0);
  view->MoveCard(ace, target, true, false, {});
  world->RunFrame(1.0 / 60.0);
  EXPECT_EQ(Emitter().AliveCount(), 0) << "nothing before the card lands";
  int alive = 0;
  // Stopping at the first frame with particles counts the burst while it is whole and still close
  // to the card. A case without a burst runs all 120 frames, two seconds, which also gives the
  // card time to land.
  for (int frame = 0; frame < 120 && alive == 0; ++frame) {
    world->RunFrame(1.0 / 60.0);
    alive = Emitter().AliveCount();
  }
  EXPECT_EQ(ace->parentCard(), target);
  EXPECT_EQ(alive, c.burst);
  // Particle positions are local to the emitter, so the target's world position has to be
  // converted before the distance means anything.
  const platform::Vec2 home = Emitter().GetNode().WorldToLocal(target->GetNode().WorldPosition().XY());
  for (const auto& p : Emitter().Particles()) {
    if (!p.alive) continue;
    EXPECT_EQ(p.image->Sprite(), CelebrationArt::kSaluteSuits[1]);
    EXPECT_LT((p.position - home).Length(), 150.0f) << "the burst starts at the card";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SaluteTest,
                         ::testing::Values(SaluteCase{"HomeWithEffects", true, true, SaluteAnimator::kBurst},
                                           SaluteCase{"HomeWithoutEffects", false, true, 0},
                                           SaluteCase{"ToAFreeCell", true, false, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaluteTest, ASuitOutsideTheFourIsAnError) {
  DealHeartAceOnTop();
  SaluteAnimator* salute = Card(CardId(1, 1))->GetNode().GetComponent<SaluteAnimator>();
  ASSERT_NE(salute, nullptr);
  // These are the nearest values on either side of the valid range 0 to 3.
  for (const int suit : {-1, 4}) {
    try {
      salute->Show(suit);
      ADD_FAILURE() << "suit " << suit << " was accepted";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "Suit index is out of range");
    }
  }
  // With effects off nothing is checked: nothing plays.
  storage::GameSettings::instance().isEffectSet = false;
  EXPECT_NO_THROW(salute->Show(4));
}

// ---------------------------------------------------------------------------- the waterfall

class WaterfallTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    Deal(617);
    waterfall = world->Root().FindDescendant("CardWaterfall")->GetComponent<CardWaterfall>();
    // The component keeps only a pointer to this fixture's member, and the fixed seed makes each
    // run pour the same way.
    waterfall->random = &random;
  }
  std::vector<WinCardParticle*> Cards() const {
    std::vector<WinCardParticle*> cards;
    for (platform::Node* point : waterfall->spawnPoints_Left) Collect(*point, cards);
    for (platform::Node* point : waterfall->spawnPoints_Right) Collect(*point, cards);
    return cards;
  }
  static void Collect(const platform::Node& point, std::vector<WinCardParticle*>& out) {
    for (const auto& child : point.Children()) {
      // A destroyed node can stay among the children for a while, so cards waiting for removal are
      // left out.
      if (auto* card = child->GetComponent<WinCardParticle>(); card && !child->IsDestroyPending()) out.push_back(card);
    }
  }
  CardWaterfall* waterfall = nullptr;
  platform::Random random{3};
};

TEST_F(WaterfallTest, KeyMPoursCardsFromBothSidesWhileSparklesRunForTwoSeconds) {
  world->Events().KeyDown({platform::Key::N});
  world->Advance(0.5);
  EXPECT_TRUE(Cards().empty()) << "only M starts it";

  // The step must be far shorter than the 0.075 s between cards: a measured gap can be off by
  // about one step, hence the tolerance of 0.006.
  world->SetFrameStep(0.005);
  world->Events().KeyDown({platform::Key::M});
  // One card every 0.075 s, the left spawn points first.
  std::vector<double> spawned;
  for (double t = 0.0; t < 0.5; t += 0.005) {
    while (spawned.size() < Cards().size()) spawned.push_back(t);
    world->RunFrame(0.005);
  }
  ASSERT_GE(spawned.size(), 6u);
  for (std::size_t i = 1; i < spawned.size(); ++i) EXPECT_NEAR(spawned[i] - spawned[i - 1], 0.075, 0.006) << i;
  for (WinCardParticle* card : Cards()) EXPECT_GT(card->Velocity().x, 0.0f) << "left cards go right";
  EXPECT_TRUE(waterfall->Sparkles->ActiveSelf());

  // This reaches about 2.1 s: past the sparkles' two seconds, but before the first card's three
  // are over, so one card for each spawn point must still be there.
  world->Advance(1.6);
  EXPECT_FALSE(waterfall->Sparkles->ActiveSelf());
  const std::size_t left = waterfall->spawnPoints_Left.size();
  const auto cards = Cards();
  ASSERT_EQ(cards.size(), left + waterfall->spawnPoints_Right.size());
  int goingLeft = 0;
  for (WinCardParticle* card : cards) goingLeft += card->Velocity().x < 0.0f;
  EXPECT_EQ(goingLeft, static_cast<int>(waterfall->spawnPoints_Right.size()));

  // Each card goes 3 s after it came, and never below the window's bottom edge.
  const float floor = -0.5f * world->CanvasSize().y;
  for (int frame = 0; frame < 60 && !Cards().empty(); ++frame) {
    world->Advance(0.05);
    for (WinCardParticle* card : Cards()) EXPECT_GE(card->GetNode().WorldRect().Bottom(), floor - 1.0f);
  }
  world->Advance(3.0);
  EXPECT_TRUE(Cards().empty());
}

}  // namespace
}  // namespace table::testing
