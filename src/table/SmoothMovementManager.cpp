/*
 * Carries cards to their destinations by damped motion and keeps one node trailing another. Move
 * queues a motion, and each Update steps the follower first and then the queue, re-reading every
 * goal so that a card tracks a destination that is itself moving. Queued motions share one
 * smoothing time, so SetMovingSpeed also changes those already under way. A motion ends within
 * distMove of its goal, or at once when the smoothing time is zero, and its finish action then
 * runs. Those actions may start or clear motions, which is why the queue is changed before they
 * are called.
 */
#include "table/SmoothMovementManager.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Node.h"
#include "platform/world/SmoothDamp.h"
#include "storage/MotionSpeed.h"
#include "table/CardItem.h"

namespace table {
namespace {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// Scales and shifts the point without rotating it, and z is added unscaled: origin (100, 50),
// scale 0.5 and local (0, -30) give (100, 35).
platform::Vec3 LocalPointToWorld(const platform::Node& node, platform::Vec3 local) {
  const platform::Vec3 origin = node.WorldPosition();
  const platform::Vec2 scale = node.WorldScale();
  return {origin.x + local.x * scale.x, origin.y + local.y * scale.y, origin.z + local.z};
}

}  // namespace

// The value is a smoothing time, so a larger one makes cards slower.
void SmoothMovementManager::SetMovingSpeed(Speed speed) {
  currentSpeedType = speed;
  switch (speed) {
    case Speed::Deal: smoothTimeMove = speedDeal; break;
    case Speed::Deck: smoothTimeMove = speedDeck; break;
    case Speed::Move: smoothTimeMove = speedMove; break;
    case Speed::Undo: smoothTimeMove = speedUndo; break;
    case Speed::Hint: smoothTimeMove = speedHint; break;
    case Speed::AutoComplete: smoothTimeMove = speedAutoComplete; break;
    case Speed::Solution1x: smoothTimeMove = speedSolution1x; break;
    case Speed::Solution2x: smoothTimeMove = speedSolution2x; break;
    case Speed::Solution3x: smoothTimeMove = speedSolution3x; break;
  }
  // The player's motion speed stretches or shortens every kind alike; Off makes it 0.
  smoothTimeMove *= storage::ChosenMotionTimeScale();
}

void SmoothMovementManager::Move(int id, CardItem* selectedCard, platform::Node* destinationCard,
                                 platform::Vec2 offset, std::function<void()> onFight) {
  // A second request for an id still in motion is dropped along with its action; the first keeps
  // its destination.
  const bool busy = std::any_of(cardsOnMoving.begin(), cardsOnMoving.end(), [id](const MovingObj& m) { return m.id == id; });
  if (busy || selectedCard == nullptr || destinationCard == nullptr) return;
  MovingObj motion;
  motion.id = id;
  motion.target = selectedCard;
  motion.destination = destinationCard;
  motion.offset = {offset.x, offset.y, 0.0f};
  motion.onFinish = std::move(onFight);
  // The watchers tell when either node is gone, so the raw pointers aren't followed after that.
  motion.targetAlive = selectedCard->GetNode().Watcher();
  motion.destinationAlive = destinationCard->Watcher();
  cardsOnMoving.push_back(std::move(motion));
}

// Runs the pending actions without setting the cards on their goals.
void SmoothMovementManager::ClearAllMoves() {
  // Taken out first, so a motion started by an action joins the emptied queue and survives this
  // loop.
  std::vector<MovingObj> finishing = std::move(cardsOnMoving);
  cardsOnMoving.clear();
  for (MovingObj& motion : finishing) {
    if (motion.targetAlive.expired() || motion.destinationAlive.expired()) continue;
    if (motion.onFinish) motion.onFinish();
  }
}

void SmoothMovementManager::Follow(platform::Node* transform) {
  followTransform = transform;
  // A new follower starts from rest instead of inheriting the last one's speed.
  followVelocity = {};
}

void SmoothMovementManager::Update() { Step(static_cast<float>(GetTime().deltaTime)); }

void SmoothMovementManager::Step(float dt) {
  StepFollow(dt);
  StepMotions(dt);
}

void SmoothMovementManager::StepFollow(float dt) {
  if (followTransform == nullptr || followContTransform == nullptr) return;
  const platform::Vec3 goal = followContTransform->WorldPosition();
  followTransform->SetWorldPosition(
      platform::SmoothDamp(followTransform->WorldPosition(), goal, followVelocity, followSpeed, kNoSpeedLimit, dt));
}

void SmoothMovementManager::DropOrphans() {
  std::erase_if(cardsOnMoving, [](const MovingObj& m) { return m.targetAlive.expired() || m.destinationAlive.expired(); });
}

void SmoothMovementManager::StepMotions(float dt) {
  DropOrphans();
  if (smoothTimeMove <= 0.0f) {
    PlaceAll();
    return;
  }
  // Runs backwards because Finish erases entry i: with three motions, ending 1 shifts only 2,
  // which has already been stepped.
  for (std::size_t i = cardsOnMoving.size(); i-- > 0;) {
    if (i >= cardsOnMoving.size()) continue;  // an action finished others meanwhile
    MovingObj& motion = cardsOnMoving[i];
    platform::Node& card = motion.target->GetNode();
    const platform::Vec3 goal = LocalPointToWorld(*motion.destination, motion.offset);
    const platform::Vec3 now =
        platform::SmoothDamp(card.WorldPosition(), goal, motion.velocity, smoothTimeMove, kNoSpeedLimit, dt);
    card.SetWorldPosition(now);
    if ((goal - now).Length() < distMove) {
      card.SetWorldPosition(goal);
      Finish(i);
    }
  }
}

void SmoothMovementManager::PlaceAll() {
  // In the order the motions began, as their cards would land at any speed; a motion an action
  // starts meanwhile waits for the next step.
  std::vector<int> ids;
  // Ids are noted up front and looked up again, since an action can reorder the queue or
  // invalidate its iterators.
  for (const MovingObj& motion : cardsOnMoving) ids.push_back(motion.id);
  for (const int id : ids) {
    const auto it = std::find_if(cardsOnMoving.begin(), cardsOnMoving.end(), [id](const MovingObj& m) { return m.id == id; });
    if (it == cardsOnMoving.end() || it->targetAlive.expired() || it->destinationAlive.expired()) continue;
    it->target->GetNode().SetWorldPosition(LocalPointToWorld(*it->destination, it->offset));
    Finish(static_cast<std::size_t>(it - cardsOnMoving.begin()));
  }
}

// The motion leaves the queue before its action runs, so the action can move the same id again.
// The watcher is checked afterwards because the action may destroy the card.
void SmoothMovementManager::Finish(std::size_t index) {
  MovingObj motion = std::move(cardsOnMoving[index]);
  cardsOnMoving.erase(cardsOnMoving.begin() + static_cast<std::ptrdiff_t>(index));
  if (motion.onFinish) motion.onFinish();
  if (!motion.targetAlive.expired()) motion.target->isMoving = false;
}

}  // namespace table
