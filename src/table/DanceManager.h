#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"
#include "table/DancerCard.h"
#include "table/DancerData.h"

namespace platform {
class Node;
class Random;
}  // namespace platform

namespace table {

class CardImage;
class IUserActivity;

// Moves the 52 dance cards through a figure on the fixed step: they wake up from the four
// foundations and gather on their tracks' first points, circle the tracks, then fly off the
// area, and the callback runs. The dance area is the node's rect: (0, 0) its bottom-left corner
// and (W, H) its top-right one, in which the tracks' fractions are laid out. It is the window
// less half a card on every side, so the figure fills the window with every card whole.
class DanceManager : public platform::Behaviour {
 public:
  static constexpr float autoStopTime = 20.0f;
  static constexpr float WAKE_UP_DECK_TIME = 2.0f;
  static constexpr float START_FLY_TIME = 0.6f;
  static constexpr float kFlyOutSeconds = 0.5f;

  // The scene's 52 card objects (children of the area), their rects and their faces.
  std::vector<platform::Node*> cardObj;
  std::vector<platform::Node*> cardRT;
  std::vector<CardImage*> cardsImage;
  std::function<void()> callback;
  platform::Node* dancePlace = nullptr;
  DancerData dancerData;
  bool isAnimate = false;
  float startDeckCurrentTime = 0.0f;
  bool isWakingDeck = false;
  float workAnimationTime = 0.0f;
  bool isCircleAnimate = false;
  bool isOutsideFlying = false;
  std::vector<DancerCard> danceCard;
  bool inited = false;
  std::vector<platform::Vec2> startOutsizeCardPos;
  std::vector<platform::Vec2> finalOutsizeCardPos;
  int countCard = 0;
  // Told of every step, so the frame-rate governor keeps the dance smooth; absent, nobody is.
  IUserActivity* userActivity = nullptr;
  // The fly-out targets' source; the shared one when absent.
  platform::Random* random = nullptr;

  // Lays the cards out on the four foundations (diamonds, hearts, clubs, spades), suit by suit
  // and ace to king, at the table's card scale, and keeps the figure. The area is fitted to the
  // window.
  void Init(const std::array<const platform::Node*, 4>& rects, DancerData data, float cardScale);
  void Run(std::function<void()> onEnd);
  // From any phase straight to the fly-out.
  void DanceStop();
  // Ends the dance now and runs the callback.
  void DirectStop();
  // Ends the dance now without running the callback (a new deal took over the table).
  void Abandon();

  void FixedUpdate() override;

  platform::Vec2 AreaSize() const;
  // A dance card's place in the area.
  platform::Vec2 CardPosition(int card) const;

 private:
  void InitCards(const platform::Node& rect, int suit, float cardScale);
  void FitAreaToWindow(float cardScale);
  void WaikingFrame(float dt);
  void ShowAllCircleCards(float dt);
  void OutsideFrame();
  void CreateFinalCardPosition();
  void MoveCards(int card, platform::Vec2 at);
  void Halt();
  platform::Vec2 OnArea(platform::Vec2 fraction) const;
};

}  // namespace table
