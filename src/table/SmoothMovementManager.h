#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Geometry.h"
#include "platform/scene/Lifetime.h"
#include "platform/world/Behaviour.h"
#include "table/Speed.h"

namespace platform {
class Node;
}

namespace table {

class CardItem;

// One card gliding to its destination.
struct MovingObj {
  int id = 0;
  CardItem* target = nullptr;
  platform::Node* destination = nullptr;
  platform::Vec3 velocity{};
  platform::Vec3 offset{};
  std::function<void()> onFinish;
  platform::Lifetime::Watch targetAlive;
  platform::Lifetime::Watch destinationAlive;
};

// Moves every card of the table with a critically damped approach, and pulls the dragged card
// toward the finger.
class SmoothMovementManager : public platform::Behaviour {
 public:
  platform::Node* followContTransform = nullptr;
  float smoothTimeMove = 10.0f;
  float distMove = 0.1f;
  Speed currentSpeedType = Speed::Deal;
  // Smoothing times in seconds: a card covers most of its way in about four of them.
  float speedDeal = 0.1f;
  float speedDeck = 0.08f;
  float speedMove = 0.065f;
  float speedUndo = 0.05f;
  float speedHint = 0.12f;
  float speedAutoComplete = 0.06f;
  float speedSolution1x = 0.14f;
  float speedSolution2x = 0.08f;
  float speedSolution3x = 0.05f;
  std::vector<MovingObj> cardsOnMoving;
  platform::Node* followTransform = nullptr;
  float followSpeed = 0.05f;
  platform::Vec3 followVelocity{};

  // A value outside the nine kinds changes only the kind.
  void SetMovingSpeed(Speed speed);
  // Ignored while a motion of the same card id is under way.
  void Move(int id, CardItem* selectedCard, platform::Node* destinationCard, platform::Vec2 offset,
            std::function<void()> onFight);
  // Finishes every motion at once: each action puts its card where it was going.
  void ClearAllMoves();
  bool isMoving() const { return !cardsOnMoving.empty(); }
  void Follow(platform::Node* transform);

  void Update() override;
  // One step of every motion and of the follow over dt seconds.
  void Step(float dt);

 private:
  void StepFollow(float dt);
  void StepMotions(float dt);
  // Motion off: every card already under way lands at once.
  void PlaceAll();
  void DropOrphans();
  void Finish(std::size_t index);
};

}  // namespace table
