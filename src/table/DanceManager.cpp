/*
 * Plays a dance of the card nodes as a small state machine stepped by FixedUpdate. Init places the
 * cards on the foundations and takes the figure's data, and Run must follow it to show the cards
 * and start the clock. The phases are waking, where cards leave for their track's start, circling
 * along the tracks, and flying outward; one flag marks each and workAnimationTime restarts between
 * them. The last phase ends in DirectStop, which hides the cards and runs the callback, while
 * Abandon stops without it.
 */
#include "table/DanceManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "storage/MotionSpeed.h"
#include "table/CardImage.h"
#include "table/IUserActivity.h"

namespace table {
namespace {

constexpr int kSuits = 4;
constexpr int kRanks = 13;
// Targets are drawn again while they fall inside the area; past this many draws the card simply
// goes to the far side of its half.
constexpr int kTargetDraws = 64;

}  // namespace

platform::Vec2 DanceManager::AreaSize() const { return dancePlace ? dancePlace->Size() : platform::Vec2{}; }

// Track points are fractions of the area, so a figure fits any window: 0.25 across an area 1000
// wide is 250. FitAreaToWindow puts the pivot at the corner, which makes the result a local
// position for a card under dancePlace.
platform::Vec2 DanceManager::OnArea(platform::Vec2 fraction) const {
  const platform::Vec2 size = AreaSize();
  return {fraction.x * size.x, fraction.y * size.y};
}

platform::Vec2 DanceManager::CardPosition(int card) const {
  return cardObj[static_cast<std::size_t>(card)]->LocalPosition().XY();
}

void DanceManager::MoveCards(int card, platform::Vec2 at) {
  cardObj[static_cast<std::size_t>(card)]->SetLocalPosition({at.x, at.y, 0.0f});
}

void DanceManager::FitAreaToWindow(float cardScale) {
  if (dancePlace == nullptr) return;
  const platform::World* world = GetWorld();
  const platform::Vec2 window = world ? world->CanvasSize() : dancePlace->Size();
  // Inset by half a card, so a card centred on a track's outermost point is still whole.
  const platform::Vec2 card = cardObj.empty() ? platform::Vec2{} : cardObj.front()->Size() * cardScale;
  // In a 1280 by 720 window, a 100 by 140 card leaves an area of 1180 by 580. A card centred on
  // its right edge then reaches 590 + 50 = 640, just the window's edge.
  const platform::Vec2 size{std::max(window.x - card.x, 0.0f), std::max(window.y - card.y, 0.0f)};
  dancePlace->SetPivot({0.0f, 0.0f});
  dancePlace->SetSize(size);
  // The position is that of the pivot, so the pivot and size are set first; minus half the size
  // then centres the area on the world's origin.
  dancePlace->SetWorldPosition({-0.5f * size.x, -0.5f * size.y, 0.0f});
}

// countCard runs on from one call to the next, so each suit takes the 13 cards after those of the
// suit before. The caller makes sure that 13 are left.
void DanceManager::InitCards(const platform::Node& rect, int suit, float cardScale) {
  for (int j = 0; j < kRanks; ++j, ++countCard) {
    platform::Node* card = cardObj[static_cast<std::size_t>(countCard)];
    card->SetWorldPosition(rect.WorldPosition());
    if (CardImage* face = cardsImage[static_cast<std::size_t>(countCard)]) face->SetCard(suit, j);
    card->SetLocalScale(cardScale);
  }
}

void DanceManager::Init(const std::array<const platform::Node*, 4>& rects, DancerData data, float cardScale) {
  // Comes before the cards are placed: moving the area afterwards would carry its child cards away
  // from the foundations.
  FitAreaToWindow(cardScale);
  countCard = 0;
  // Only whole suits are dealt: 40 cards would serve three suits, as 39 + 13 is more than 40. A
  // null rectangle uses up no cards, so the next suit takes them.
  for (int i = 0; i < kSuits && countCard + kRanks <= static_cast<int>(cardObj.size()); ++i) {
    if (rects[static_cast<std::size_t>(i)]) InitCards(*rects[static_cast<std::size_t>(i)], i, cardScale);
  }
  countCard = 0;
  // Fresh entries, so no flight state of an earlier dance is carried over.
  danceCard.assign(cardObj.size(), DancerCard{});
  dancerData = std::move(data);
  inited = true;
  startOutsizeCardPos.assign(cardObj.size(), {});
  finalOutsizeCardPos.assign(cardObj.size(), {});
}

// Relies on Init for the figure and the card positions. A callback still held from an earlier run
// is replaced without being called.
void DanceManager::Run(std::function<void()> onEnd) {
  callback = std::move(onEnd);
  for (platform::Node* card : cardObj) card->SetActive(true);
  startDeckCurrentTime = 0.0f;
  workAnimationTime = 0.0f;
  isAnimate = true;
  isWakingDeck = true;
  isCircleAnimate = false;
  isOutsideFlying = false;
}

// The phases are tested in order, so the step that ends one also draws the first frame of the
// next. When DanceStop is called here, OutsideFrame runs at once with the clock at 0 and leaves
// the cards where they are.
void DanceManager::FixedUpdate() {
  if (!isAnimate) return;
  if (userActivity) userActivity->TrackedAction(0.0f);
  // The figure runs faster or slower with the player's motion speed (off, it is not danced).
  const float scale = storage::ChosenMotionTimeScale();
  // The scale stretches durations, so the step is divided by it: at 0.5 a step of 0.02 counts as
  // 0.04. A scale of 0 or less counts as 1, which avoids dividing by zero.
  const float dt = static_cast<float>(GetTime().fixedDeltaTime) / (scale > 0.0f ? scale : 1.0f);
  workAnimationTime += dt;
  if (isWakingDeck) {
    WaikingFrame(dt);
    // The last card leaves only when WAKE_UP_DECK_TIME is reached, so START_FLY_TIME is added to
    // let it arrive.
    if (workAnimationTime > WAKE_UP_DECK_TIME + START_FLY_TIME) {
      workAnimationTime = 0.0f;
      isWakingDeck = false;
      isCircleAnimate = true;
    }
  }
  if (isCircleAnimate) {
    ShowAllCircleCards(dt);
    if (workAnimationTime > autoStopTime) DanceStop();
  }
  if (isOutsideFlying) OutsideFrame();
}

void DanceManager::WaikingFrame(float dt) {
  startDeckCurrentTime = std::min(startDeckCurrentTime + dt, WAKE_UP_DECK_TIME);
  const float k = startDeckCurrentTime / WAKE_UP_DECK_TIME;
  for (int t = 0; t < dancerData.TrackCount(); ++t) {
    const int s = dancerData.FirstCard(t);
    const int n = dancerData.cardCount[static_cast<std::size_t>(t)];
    // Cards are released one after another as k grows: with 13 cards and k at 0.5, six are on
    // their way. As k is capped at 1, a track never reaches past its own cards.
    const int last = std::min(s + static_cast<int>(k * static_cast<float>(n)), static_cast<int>(cardObj.size()));
    const platform::Vec2 start = OnArea(dancerData.track[static_cast<std::size_t>(t)].front());
    for (int c = s; c < last; ++c) {
      DancerCard& flight = danceCard[static_cast<std::size_t>(c)];
      // The flight is set up once, from where the card lies at its release.
      if (flight.IsSleep()) flight.SetFlyToStart(CardPosition(c), start, START_FLY_TIME);
      MoveCards(c, flight.NextFrameToStart(dt));
    }
  }
}

// Each track keeps its own clock in dancerData, so tracks with different circle times run
// independently. circleTime must be positive, as it is a divisor.
void DanceManager::ShowAllCircleCards(float dt) {
  for (int t = 0; t < dancerData.TrackCount(); ++t) {
    const auto ti = static_cast<std::size_t>(t);
    const float round = dancerData.circleTime[ti];
    float& c = dancerData.currentTime[ti];
    c += dt;
    if (c > round) {
      // Drops all whole rounds at once, even after a long step: 7.5 with a round of 3 becomes 1.5.
      c -= std::floor(c / round) * round;
      dancerData.isLoop[ti] = true;
    }
    const float u = c / round;
    const int s = dancerData.FirstCard(t);
    const int n = dancerData.cardCount[ti];
    // In the first round the cards join one by one, six of 13 at half a round, and the rest wait
    // where the waking phase left them. After the first wrap all of them move.
    const int moving = dancerData.isLoop[ti] ? n : static_cast<int>(static_cast<float>(n) * u);
    const std::vector<platform::Vec2> pivots = dancerData.GetTrackPivots(t, u);
    for (int j = 0; j < moving && s + j < static_cast<int>(cardObj.size()); ++j) {
      MoveCards(s + j, OnArea(pivots[static_cast<std::size_t>(j)]));
    }
  }
}

void DanceManager::OutsideFrame() {
  const float p = std::clamp(workAnimationTime / kFlyOutSeconds, 0.0f, 1.0f);
  for (std::size_t i = 0; i < cardObj.size(); ++i) {
    const platform::Vec2 from = startOutsizeCardPos[i];
    MoveCards(static_cast<int>(i), from + (finalOutsizeCardPos[i] - from) * p);
  }
  if (p >= 1.0f) DirectStop();
}

// Draws each card a target on its own side of the area. The ranges are twice the area's size, so a
// draw may land inside and is then repeated. In an area 1000 by 600, a card at (700, 100) draws x
// from 0 to 2000 and y from -600 to 600: (300, 200) is drawn again, (1400, 200) is kept.
void DanceManager::CreateFinalCardPosition() {
  platform::Random& source = random ? *random : platform::Random::Shared();
  const platform::Vec2 size = AreaSize();
  const float w = size.x;
  const float h = size.y;
  startOutsizeCardPos.resize(cardObj.size());
  finalOutsizeCardPos.resize(cardObj.size());
  for (std::size_t i = 0; i < cardObj.size(); ++i) {
    const platform::Vec2 at = CardPosition(static_cast<int>(i));
    const bool right = at.x > w / 2;
    const bool top = at.y > h / 2;
    float rx = 0.0f;
    float ry = 0.0f;
    int draws = 0;
    do {
      rx = right ? source.Uniform(0.0f, 2 * w) : source.Uniform(-w, w);
      ry = top ? source.Uniform(0.0f, 2 * h) : source.Uniform(-h, h);
    } while (rx > 0 && rx < w && ry > 0 && ry < h && ++draws < kTargetDraws);
    // Reached with a target still inside only when the draws ran out; moving x alone is enough to
    // put it outside.
    if (rx > 0 && rx < w && ry > 0 && ry < h) rx = right ? 2 * w : -w;
    startOutsizeCardPos[i] = at;
    finalOutsizeCardPos[i] = {rx, ry};
  }
}

void DanceManager::DanceStop() {
  // Takes the cards' present positions as the start of the flight, so they leave from wherever the
  // circling put them.
  CreateFinalCardPosition();
  workAnimationTime = 0.0f;
  isCircleAnimate = false;
  isOutsideFlying = true;
}

// Resets the cards, clocks and phase flags but leaves the callback alone, so that DirectStop can
// still run it and Abandon can drop it.
void DanceManager::Halt() {
  for (platform::Node* card : cardObj) {
    card->SetActive(false);
    card->SetWorldPosition({});
  }
  startDeckCurrentTime = 0.0f;
  workAnimationTime = 0.0f;
  isAnimate = false;
  isWakingDeck = false;
  isCircleAnimate = false;
  isOutsideFlying = false;
}

void DanceManager::DirectStop() {
  // Must come before the callback: run afterwards, it would hide the cards and clear the flags of
  // a dance the callback had just started.
  Halt();
  platform::Log::Info("DanceManager", "dance ended");
  // Taken out first: the callback may start the next dance.
  std::function<void()> onEnd = std::move(callback);
  // A moved-from std::function has no specified content, so it is emptied explicitly.
  callback = nullptr;
  if (onEnd) onEnd();
}

void DanceManager::Abandon() {
  Halt();
  callback = nullptr;
}

}  // namespace table
