/*
 * Tests the card dance from its parts up to a whole run: the measuring of a figure's tracks, the
 * flight of one card, the turn-taking of the figures and the dance over a dealt table. The data
 * tests build their objects by hand. The table tests deal first, then StartDance writes the figure
 * counter and calls ShowDance, and frames run on the virtual clock until a phase flag or the
 * hand-over count changes. The phases come as waking, circling, flying out and hand-over, so
 * successive waits must follow that order. The figure counter sits in a settings singleton, so a
 * test sets it before relying on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DanceFixture.h"
#include "InputFixture.h"
#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "storage/AnimationSettings.h"
#include "storage/ImageSettings.h"
#include "table/CardImage.h"
#include "table/DancerCard.h"
#include "table/DancerData.h"

namespace table::testing {
namespace {

// The default of half a unit is meant for canvas distances. Tracks are given as fractions of the
// area, where half a unit would be half a side, so tests on raw tracks pass 1e-4 instead.
bool Near(platform::Vec2 a, platform::Vec2 b, float tolerance = 0.5f) { return (a - b).Length() <= tolerance; }

// The map also holds the slots, whose ids are negative, so only positive ids count as playing
// cards.
int TableCardsShown(const SolitaireStageViewHelperClass& view) {
  int shown = 0;
  for (const auto& [id, card] : view.cardsOnStage) shown += id > 0 && card->GetNode().ActiveSelf();
  return shown;
}

// ---------------------------------------------------------------------------- the figure itself

TEST(DancerDataTest, InitMeasuresEveryTrackAndRefusesWhatCannotBeDanced) {
  // The first point is not repeated at the end: the side from (0, 1) back to (0, 0) is implied,
  // and it counts towards the length of 4 checked below.
  const DancerData::Track square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  struct Case {
    const char* what;
    std::vector<std::pair<DancerData::Track, int>> tracks;
    float seconds;
    bool danceable;
  };
  // A refused row breaks one rule only. Where the card sum is not the point it still adds up to
  // 52, as in 26 + 26 or 52 + 0, so the refusal cannot come from the sum.
  const std::vector<Case> cases{
      {"one track of 52", {{square, 52}}, 5, true},
      {"two tracks adding up to 52", {{square, 26}, {square, 26}}, 5, true},
      {"a track without points", {{square, 26}, {{}, 26}}, 5, false},
      {"a track of one repeated point", {{square, 26}, {{{0.5f, 0.5f}, {0.5f, 0.5f}}, 26}}, 5, false},
      {"a track without cards", {{square, 52}, {square, 0}}, 5, false},
      {"no round time", {{square, 52}}, 0, false},
      {"51 cards", {{square, 51}}, 5, false},
      {"53 cards", {{square, 26}, {square, 27}}, 5, false},
      {"no tracks at all", {}, 5, false},
  };
  for (const Case& c : cases) {
    DancerData data;
    for (const auto& [points, cards] : c.tracks) data.AddTrack(points, cards, c.seconds);
    std::string why;
    EXPECT_EQ(data.Init(&why), c.danceable) << c.what;
    // Init must give a reason exactly when it refuses; a reason left behind on success fails here
    // too.
    EXPECT_EQ(why.empty(), c.danceable) << c.what << ": " << why;
  }

  DancerData data;
  data.AddTrack(square, 52, 5);
  ASSERT_TRUE(data.Init());
  EXPECT_FLOAT_EQ(data.trackLength[0], 4.0f);
  EXPECT_EQ(data.trackDeltaNode[0], (std::vector<float>{1, 1, 1, 1}));
  // A freshly measured track starts in its first round, at time 0; isLoop turns true only after
  // that round.
  EXPECT_FALSE(data.isLoop[0]);
  EXPECT_FLOAT_EQ(data.currentTime[0], 0.0f);
}

TEST(DancerDataTest, PositionsWalkThePerimeterAndStepOverSidesOfNoLength) {
  DancerData data;
  // The second and the last point repeat the one before: two sides of no length.
  data.AddTrack({{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}}, 52, 4);
  ASSERT_TRUE(data.Init());
  // The perimeter is 4, so v = 0.125 lies 0.5 along the first side that has a length, at (0.5, 0),
  // and v = 0.875 lies 3.5 along, halfway down the closing side, at (0, 0.5). v = 1 comes back to
  // the start.
  const std::vector<std::pair<float, platform::Vec2>> cases{
      {0.0f, {0, 0}}, {0.125f, {0.5f, 0}}, {0.25f, {1, 0}}, {0.5f, {1, 1}}, {0.875f, {0, 0.5f}}, {1.0f, {0, 0}},
  };
  for (const auto& [v, expected] : cases) {
    const platform::Vec2 at = data.CalculatePosition(0, v);
    // Interpolating along a side of no length would divide zero by zero, so NaN is looked for by
    // itself.
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y)) << "v " << v;
    EXPECT_TRUE(Near(at, expected, 1e-4f)) << "v " << v << " gave " << at.x << ", " << at.y;
  }
}

TEST(DancerDataTest, PivotsAreEvenlySpacedAndTheFirstCardTakesTheLastOne) {
  DancerData data;
  data.AddTrack({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4, 4);
  // Four cards are no deck to dance, but the track is measured all the same.
  EXPECT_FALSE(data.Init());
  // With four cards the spacing is a quarter of the perimeter, counted from the offset 0.125. Card
  // 0 therefore gets fraction 0.875, which is 3.5 along the square, at (0, 0.5).
  const auto pivots = data.GetTrackPivots(0, 0.125f);
  ASSERT_EQ(pivots.size(), 4u);
  // Fractions 0.125, 0.375, 0.625, 0.875 of the perimeter, reversed.
  EXPECT_TRUE(Near(pivots[3], {0.5f, 0}, 1e-4f));
  EXPECT_TRUE(Near(pivots[2], {1, 0.5f}, 1e-4f));
  EXPECT_TRUE(Near(pivots[1], {0.5f, 1}, 1e-4f));
  EXPECT_TRUE(Near(pivots[0], {0, 0.5f}, 1e-4f));
}

TEST(DancerCardTest, FliesStraightToItsPointThenRests) {
  DancerCard card;
  EXPECT_TRUE(card.IsSleep());
  EXPECT_THROW(
      {
        try {
          card.NextFrameToStart(0.1f);
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "Flying mode is not activated.");
          // Thrown again so that EXPECT_THROW still sees the exception type after the message has
          // been compared.
          throw;
        }
      },
      std::logic_error);
  card.SetFlyToStart({0, 0}, {100, 50}, 0.6f);
  EXPECT_FALSE(card.IsSleep());
  EXPECT_TRUE(Near(card.NextFrameToStart(0.3f), {50, 25}, 1e-3f));
  // 0.3 + 0.5 s overshoots the 0.6 s flight: the card must stop on its goal, not fly past it, and
  // go to sleep in that same step.
  EXPECT_TRUE(Near(card.NextFrameToStart(0.5f), {100, 50}, 1e-3f));
  EXPECT_TRUE(card.IsSleep());
}

// ---------------------------------------------------------------------------- figures in turn

using DanceFiguresTest = TableFixture;

TEST_F(DanceFiguresTest, EveryFigureCanBeDancedAndTheCounterWrapsAfterTheLast) {
  auto& settings = storage::GameSettings::instance();
  ASSERT_EQ(settings.danceTotalCounter, 31);
  settings.danceCurrentCounter = 0;
  for (int figure = 0; figure < settings.danceTotalCounter; ++figure) {
    // Fetching a track also moves the counter on, so the loop never sets it. After figure 30 it
    // reads (30 + 1) % 31 = 0.
    DancerData data = DanceIniter::GetNextDanceTrack();
    std::string why;
    EXPECT_TRUE(data.Init(&why)) << "figure " << figure << ": " << why;
    EXPECT_EQ(settings.danceCurrentCounter, (figure + 1) % 31);
  }
  EXPECT_EQ(settings.danceCurrentCounter, 0);
  // The counter is kept with the settings record, so the next run goes on from it.
  settings.danceCurrentCounter = 12;
  // Called only for its side effect: 12 becomes 13 and is written to the preferences.
  DanceIniter::GetNextDanceTrack();
  EXPECT_NE(prefs.GetString("Setting", "").find("\"danceCurrentCounter\":13"), std::string::npos);
}

TEST_F(DanceFiguresTest, ACounterOutsideTheFiguresDancesNothingAndStartsOver) {
  auto& settings = storage::GameSettings::instance();
  // Valid figures are 0 to 30, so 31 is the first one past the end. The result has no tracks,
  // which Init refuses, and the counter is back at 0 for the next dance.
  for (const int stored : {31, 45, -3}) {
    settings.danceCurrentCounter = stored;
    DancerData data = DanceIniter::GetNextDanceTrack();
    EXPECT_EQ(data.TrackCount(), 0) << stored;
    EXPECT_EQ(settings.danceCurrentCounter, 0) << stored;
  }
}

// ---------------------------------------------------------------------------- the dance

using DanceTest = DanceFixture;

TEST_F(DanceTest, RunsWakeUpCircleAndFlyOutThenHandsOverAfterAbout23Seconds) {
  Deal(617);
  StartDance(0);
  DanceManager& dance = Manager();
  EXPECT_TRUE(catcher.fullShown);
  EXPECT_EQ(TableCardsShown(*view), 0);
  ASSERT_TRUE(dance.isAnimate);
  EXPECT_TRUE(dance.isWakingDeck);
  // The area is the window less half a card on each side.
  const platform::Vec2 card = dance.cardObj[0]->Size() * view->ConvertSizeCard(true);
  EXPECT_EQ(dance.AreaSize(), world->CanvasSize() - card);

  // RunUntil gives the time since its own call, not since the dance began, so the later checks add
  // the readings up. Circling lasts 22.6 - 2.6 = 20 s, four rounds of 5 s, and the way out another
  // 0.5 s.
  const double circle = RunUntil([&] { return dance.isCircleAnimate; });
  EXPECT_NEAR(circle, 2.6, 0.05);
  EXPECT_FALSE(dance.isWakingDeck);
  const double flyOut = RunUntil([&] { return dance.isOutsideFlying; });
  EXPECT_NEAR(circle + flyOut, 22.6, 0.05);
  EXPECT_EQ(handOvers, 0);
  const double end = RunUntil([&] { return handOvers > 0; });
  EXPECT_NEAR(circle + flyOut + end, 23.1, 0.05);

  EXPECT_FALSE(dance.isAnimate);
  EXPECT_FALSE(catcher.fullShown);
  for (platform::Node* card : dance.cardObj) EXPECT_FALSE(card->ActiveSelf());
  // The table's cards stay hidden until the next deal shows them.
  EXPECT_EQ(TableCardsShown(*view), 0);
  // Further frames show that the finished dance does not hand over a second time.
  world->Advance(2.0);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(DanceTest, CardsLeaveTheFoundationsSuitBySuitAndGatherOnTheirTracks) {
  Deal(617);
  StartDance(1);
  DanceManager& dance = Manager();
  // Dance card 13 i + j is the card of suit i and rank j + 1, on foundation i.
  const auto& faces = storage::ImageSettings::instance().cardFaceGroups.at(
      static_cast<std::size_t>(storage::GameSettings::instance().visualCardFace));
  // No frame has run since the start, so the cards must still stand exactly on the foundations.
  for (int i = 0; i < 4; ++i) {
    const platform::Vec3 slot = view->foundationStacks[static_cast<std::size_t>(i)]->GetNode().WorldPosition();
    for (int j = 0; j < 13; ++j) {
      const int c = 13 * i + j;
      EXPECT_TRUE(Near(dance.cardObj[static_cast<std::size_t>(c)]->WorldPosition().XY(), slot.XY())) << c;
      CardImage* face = dance.cardsImage[static_cast<std::size_t>(c)];
      EXPECT_EQ(face->face->Sprite(), faces.FaceSprite(i, j)) << c;
    }
  }
  EXPECT_FLOAT_EQ(dance.cardObj[0]->LocalScale().x, view->ConvertSizeCard(true));

  // Figure 1: diamonds on LeftArrow, hearts on RightArrow, clubs and spades on CenterCircl.
  const auto& tracks = storage::AnimationSettings::instance();
  RunUntil([&] { return dance.isCircleAnimate; });
  // The ranges are half open: {0, 13} is cards 0 to 12. The last track carries two suits, 26
  // cards.
  const std::vector<std::pair<const char*, std::pair<int, int>>> expected{
      {"LeftArrow", {0, 13}}, {"RightArrow", {13, 26}}, {"CenterCircl", {26, 52}}};
  for (const auto& [name, range] : expected) {
    // When circling begins, a track's cards are all gathered on its first point, whatever their
    // number.
    const platform::Vec2 first = OnArea(tracks.Find(name)->front());
    for (int c = range.first; c < range.second; ++c) {
      EXPECT_TRUE(Near(dance.CardPosition(c), first, 2.0f)) << name << " card " << c;
    }
  }
}

TEST_F(DanceTest, DuringTheFirstRoundOnlyAShareOfTheCardsHaveSetOff) {
  Deal(617);
  StartDance(0);  // Star, 52 cards, 5 s a round
  DanceManager& dance = Manager();
  RunUntil([&] { return dance.isCircleAnimate; });
  // Half a round in: trunc(52 * 0.5) cards circle, the others wait on the first point.
  while (dance.dancerData.currentTime[0] < 2.5f - 1e-4f) world->RunFrame(kStep);
  const float u = dance.dancerData.currentTime[0] / 5.0f;
  const int moving = static_cast<int>(52 * u);
  // At 2.5 s of a 5 s round the share is 0.5, so 26 cards move. The loop may stop a hair short of
  // 2.5 s, where truncation gives 25, hence the tolerance of one.
  EXPECT_NEAR(moving, 26, 1);
  const platform::Vec2 first = OnArea(storage::AnimationSettings::instance().Find("Star")->front());
  int waiting = 0;
  for (int c = 0; c < 52; ++c) waiting += Near(dance.CardPosition(c), first, 2.0f);
  EXPECT_GE(waiting, 52 - moving);
  EXPECT_LE(waiting, 52 - moving + 1);  // the card just setting off may still stand on it

  // From the second round on every card circles, evenly spaced along the track.
  while (!dance.dancerData.isLoop[0]) world->RunFrame(kStep);
  world->RunFrame(kStep);
  // The pivots are taken at the dance's own time, after the last frame, so they match the
  // positions just set. Pivot c belongs to card c.
  const auto pivots = dance.dancerData.GetTrackPivots(0, dance.dancerData.currentTime[0] / 5.0f);
  for (int c = 0; c < 52; ++c) EXPECT_TRUE(Near(dance.CardPosition(c), OnArea(pivots[static_cast<std::size_t>(c)]))) << c;
}

TEST_F(DanceTest, ATapCutsTheDanceShortAndHandsOverOnceEvenWithTwoTaps) {
  Deal(617);
  // Going by figure 0, which wakes for about 2.6 s, the first tap comes during the waking and the
  // second during the circling. The second pass starts without a new deal.
  for (const double tapAt : {1.0, 8.0}) {
    SCOPED_TRACE(tapAt);
    handOvers = 0;
    StartDance(3);
    DanceManager& dance = Manager();
    world->Advance(tapAt);
    ASSERT_TRUE(dance.isAnimate);
    catcher.Tap();
    // The first tap hides the catcher, so this one stops at the fixture's fullShown check and the
    // action does not run again.
    catcher.Tap();
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(dance.isOutsideFlying);
    EXPECT_FALSE(catcher.fullShown);
    // Off the area within half a second, every card outside it.
    world->Advance(0.46);
    EXPECT_TRUE(dance.isAnimate);
    const platform::Vec2 size = dance.AreaSize();
    for (int c = 0; c < 52; ++c) {
      const platform::Vec2 target = dance.finalOutsizeCardPos[static_cast<std::size_t>(c)];
      // Both bounds are strict, so a target exactly on the edge of the area counts as outside.
      // What is checked is where the cards are bound, not where they are now.
      EXPECT_FALSE(target.x > 0 && target.x < size.x && target.y > 0 && target.y < size.y) << c;
    }
    // 0.46 + 0.06 = 0.52 s, just past the half second the flight takes.
    world->Advance(0.06);
    EXPECT_FALSE(dance.isAnimate);
    // The cut-short dance's own end hands over nothing more.
    world->Advance(1.0);
    EXPECT_EQ(handOvers, 1);
  }
}

TEST_F(DanceTest, AFigureThatCannotBeDancedIsLoggedAndHandsOverAtOnce) {
  Deal(617);
  platform::LogCapture log;
  StartDance(40);
  // No frame has run yet: the hand-over comes from within ShowDance, so a table waiting for it is
  // not held up.
  EXPECT_EQ(handOvers, 1);
  EXPECT_FALSE(Manager().isAnimate);
  EXPECT_FALSE(catcher.fullShown);
  EXPECT_TRUE(log.Contains("figure 40 not danced", platform::LogLevel::Error));
}

TEST_F(DanceTest, ANewDealEndsARunningDanceWithoutItsHandOver) {
  Deal(617);
  StartDance(0);
  world->Advance(5.0);
  std::vector<int> ids;
  for (const auto& card : SolitaireEngine::FreeCellDeals::GetDeal(618)) ids.push_back(card.id);
  view->Reset(ids, {});
  EXPECT_FALSE(Manager().isAnimate);
  for (platform::Node* card : Manager().cardObj) EXPECT_FALSE(card->ActiveSelf());
  // Longer than the 23.1 s of a whole dance, so a routine that had survived the deal would have
  // handed over by now.
  world->Advance(25.0);
  EXPECT_EQ(handOvers, 0);
  EXPECT_EQ(TableCardsShown(*view), 52);
}

TEST_F(DanceTest, TheHudsCatcherDoesNothingOnceTheTableIsGone) {
  Deal(617);
  StartDance(0);
  world->Advance(1.0);
  ASSERT_TRUE(catcher.fullShown);
  // The catcher lives in the HUD, beside the table; the table goes first, as a scene change takes it.
  view->GetNode().Destroy();
  // The view goes with its node, so this pointer must not be followed again.
  view = nullptr;
  // The action was armed while the table lived. Running it now must neither reach into the
  // destroyed table nor count a hand-over.
  catcher.Tap();
  EXPECT_EQ(handOvers, 0);
}

TEST_F(DanceTest, EachStepTellsTheFrameRateGovernor) {
  CountingActivity activity;
  view->userActivity = &activity;
  Deal(617);
  StartDance(0);
  world->Advance(1.0);
  // One second holds 50 steps of 0.02 s with one notice each; the tolerance allows for a frame
  // more or less at the end.
  EXPECT_NEAR(activity.notices, 50, 1);
  EXPECT_FLOAT_EQ(activity.lastBonus, 0.0f);
}

}  // namespace
}  // namespace table::testing
