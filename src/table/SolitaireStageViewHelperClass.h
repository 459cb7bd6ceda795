#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Card.h"
#include "engine/ITableView.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Lifetime.h"
#include "platform/world/Behaviour.h"
#include "table/CardItem.h"
#include "table/CardItemsBuilder.h"
#include "table/ICardItemActions.h"
#include "table/IGestureTable.h"
#include "table/ITableLook.h"
#include "table/IViewBaseCommands.h"

namespace platform {
class Image;
class Node;
class ParticleEmitter;
class Text;
}  // namespace platform

namespace table {

class CardGestures;
class CardItemsDeck;
class DanceIniter;
class ICardActions;
class IHUDActions;
class IOrientationLayout;
class ITableHUD;
class ITableSaveData;
class IUserActivity;
class SmoothMovementManager;

// The table view: one object owning a view for every card and pile base. The game controller
// hands it the deal, the commands move cards through it, and the rules engine reads its piles.
class SolitaireStageViewHelperClass : public platform::Behaviour,
                                      public SolitaireEngine::ITableView,
                                      public ICardItemActions,
                                      public ITableLook,
                                      private IGestureTable {
 public:
  static constexpr int kOpenedDeckId = -123123123;
  // The free cells' holder ids, left to right. Saved moves name them, so they stay as they are,
  // gap at -202 included.
  static constexpr std::array<int, FREE_CELL_COUNT> kFreeCellIds{-200, -201, -203, -204};
  // The prompt over the table when a run is longer than the free places allow: the empty free
  // cells and the run they allow.
  static constexpr const char* kFreeCellPrompt =
      "With {0} empty Free Cells you can <color=green>move up to {1} cards at once.</color>";

  CardItem* originCard = nullptr;
  CardItemsDeck* deckContainer = nullptr;
  std::vector<CardItem*> foundationStacks;
  std::vector<CardItem*> tableuStacks;
  std::vector<CardItem*> freeCellStacks;
  SmoothMovementManager* movementManager = nullptr;
  IOrientationLayout* smartOrientation = nullptr;
  float maxRadiusToAttach = 90.0f;
  // The parent of every slot and of the deck: it carries the canvas's frame of the piles.
  platform::Node* piles = nullptr;
  platform::Node* touchPoint = nullptr;
  ICardActions* manager = nullptr;
  std::unique_ptr<CardItemsBuilder> builder;
  std::map<int, CardItem*> cardsOnStage;
  bool activeAutoMove = false;
  platform::Image* bg = nullptr;
  bool clickCard = true;
  DealContract dealContract;
  // Where the cards the columns leave in the deck go, in deck order (a pasted position's
  // foundations and free cells).
  std::vector<DealOverflow> dealOverflow;
  bool prevClickCardBegin = true;
  platform::Node* sizeCardPortrait = nullptr;
  platform::Node* sizeCardLandSpace = nullptr;
  platform::Node* PromptTextObject = nullptr;
  platform::Text* PromptText = nullptr;
  bool firstDeal = true;
  bool waitDealCard = false;
  CardItem* lastParent = nullptr;
  CardItem* clickedLast = nullptr;
  IHUDActions* managerHUD = nullptr;
  std::vector<CardItem*> blinkCards;
  std::vector<CardItem*> cardItemAutoMove;
  float waitTimeHighMode = 3.0f;
  // The HUD's display side and the saved move list; absent, their calls are skipped.
  ITableHUD* hud = nullptr;
  ITableSaveData* saveData = nullptr;
  // The frame-rate governor's activity notices; absent, nobody is told.
  IUserActivity* userActivity = nullptr;
  // The win celebration: the card dance and the emitter the card views' salutes burst into.
  DanceIniter* danceIniter = nullptr;
  platform::ParticleEmitter* saluteParticles = nullptr;

  SolitaireStageViewHelperClass();
  ~SolitaireStageViewHelperClass() override;

  void OnDestroy() override;

  // The deal has landed: false between taking one deal away and the end of the next deal's
  // animation, when the columns don't yet say anything about the game. Resuming a saved game
  // waits for it.
  bool IsDealt() const { return !dealing_; }
  // The table is at rest: the deal has landed, the motion is idle and no card waits for its
  // landing. Whoever needs a still table builds on this and adds only its own conditions.
  bool IsAtRest() const;

  // ---- set-up ----
  void Init(int null_card, int deck_stack_holder, const std::vector<int>& foundation_stack_holder,
            const std::vector<int>& tableau_stack_holder, const std::vector<SolitaireEngine::Card>& startingCards,
            const DealContract& contract);
  // The uniform card scale of an orientation.
  float ConvertSizeCard(bool isPortrait) const;
  // Moves the piles to their places for the orientation and hand, and scales the slots.
  void ApplyOrientationLayout(bool isPortrait);
  bool IsPortrait() const;
  // False when the window changed size since the last layout without changing orientation (a
  // turn has its own timing): the piles then want ApplyOrientationLayout again.
  bool LayoutFitsCanvas() const;

  // ---- placing ----
  platform::Vec2 GetOffset(const CardItem* target) const;
  void attachCard(CardItem* card, CardItem* target);
  void MoveCard(CardItem* card, CardItem* target, bool animation, bool offSetZero, std::function<void()> action);
  void ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem* parentCard);
  // Draws the card's pile over the other piles.
  void BringPileToFront(CardItem* card) override;

  // ---- dimming ----
  // Re-evaluates the dimming of every column after waitTimeHighMode.
  void HighLightMode();
  // The re-evaluation itself, at once.
  void HighLightColumns();
  // Redraws every card's lock with the dimming option as it is now.
  void HighLightFreeCards() override;

  // ---- columns in landscape ----
  // After `wait`, in landscape: a column of nine cards or more closes up its locked lower cards,
  // the rest keep the full spacing; a column that would still run off the window closes up
  // further until it fits. Unless the table has turned to portrait meanwhile.
  void SetDistanceBetweenCard(float wait);
  // The spacing of every column at once, as the routine above lays it.
  void CompressColumns();
  void ResetDistance();

  // ---- free cells and capacity ----
  int CountFreeTableu(bool emptyColumn) const override;
  // Shows the settings' number of free cells (on the side of the playing hand), moving their
  // cards into the shown ones; refused, with an error logged, while more cells hold cards.
  void VisibleSlotFreeCell() override;
  bool IsFreecellEnough(CardItem* cardItem) const;
  void ShowFreeCellWaring(bool withPrompt, SolitaireEngine::ICardView* card) override;

  // ---- appearance ----
  void UpdateViewSettings() override;
  void ChangeCardFace() override;
  // The felt shows the chosen table background.
  void ShowBackground() override;

  // ---- whole table ----
  void Reset(const std::vector<int>& originCards, std::function<void()> callback);
  void RemoveCards();
  void ResetView();
  void SetActiveCards(bool isActive);
  // The card dance over the hidden table; a tap anywhere cuts it short. `action` (the game's
  // hand-over) runs once, on the tap or at the dance's end, whichever comes first.
  void ShowDance(std::function<void()> action);

  // ---- stock ----
  int ShiftDeck(bool forward);
  void TurnDeck(bool forward);
  void updateDeckOffsets();

  // ---- lookup ----
  CardItem* FindCardItem(int id) const override;
  bool hasCardById(int id) const;
  CardItem* getCardById(int id) const;

  // ---- effects ----
  void selectedEffectStack(CardItem* card, bool on) override;
  void blinkStack(CardItem* card, bool on);
  void UnblinkAll();
  void ShakeCard(CardItem* card);

  // ---- card input ----
  void pressByCard(CardItem* targetCard) override;
  void clickByCard(CardItem* clicked) override;
  void startDragCard(CardItem* clicked) override;
  void dragCard(platform::Vec3 position) override;
  void endDragCard(CardItem* clicked) override;
  void UnlockHideCard(CardItem* card);
  std::vector<int> getNearestCards(const CardItem* card) const;
  // Taps every card of the columns and free cells, round after round, until the next deal.
  void ActiveAutoMoveCard();

  // ---- the deal ----
  void DealCard(std::function<void()> unityAction);
  void DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp);
  void ScaleChilldCardTableu();

  // ---- what the engine reads ----
  std::vector<SolitaireEngine::ICardView*> FoundationSlots() const override;
  std::vector<SolitaireEngine::ICardView*> TableauSlots() const override;
  std::vector<SolitaireEngine::ICardView*> FreeCellSlots() const override;
  bool IsFreeCellActive(int index) const override;
  std::array<int, FREE_CELL_COUNT> FreeCellIds() const override { return kFreeCellIds; }
  bool IsAutoMoveActive() const override { return activeAutoMove; }
  void RemoveFromAutoMove(SolitaireEngine::ICardView* card) override;

 private:
  // ---- IGestureTable ----
  const std::vector<CardItem*>& Foundations() const override { return foundationStacks; }
  const std::vector<CardItem*>& Columns() const override { return tableuStacks; }
  const std::vector<CardItem*>& FreeCellPiles() const override { return freeCellStacks; }
  float DropRadius() const override { return maxRadiusToAttach; }
  ICardActions* Controller() const override { return manager; }
  ITableHUD* Hud() const override { return hud; }
  SmoothMovementManager* Motion() const override { return movementManager; }
  IUserActivity* Activity() const override { return userActivity; }
  platform::Node* TouchPoint() const override { return touchPoint; }
  bool TapsIgnored() const override { return prevClickCardBegin; }
  bool TapSound() const override { return clickCard; }
  CardItem* Carried() const override { return clickedLast; }
  CardItem* LiftedFrom() const override { return lastParent; }
  std::optional<platform::Vec2> CanvasAt(platform::Vec2 screen) const override;
  void Lift(CardItem* card, CardItem* from) override;

  // The player's option to draw locked cards grey.
  static bool Shade();
  void InitSlot(CardItem* slot, int id);
  void Register(CardItem* card) { cardsOnStage[card->Id()] = card; }
  bool IsFreeCellId(int id) const;
  int EmptyShownFreeCells() const;
  std::string ContractCell(int pass, int column) const;
  platform::Routine DealCards(std::function<void()> action);
  platform::Routine AfterSeconds(double seconds, std::function<void()> step);
  platform::Routine PromptRoutine(std::string text);
  platform::Routine FreeCellBlinkRoutine();
  platform::Routine AutoMoveLoop();
  void FillAutoMoveList();
  void AttachTouchHandler(CardItem* card);
  std::vector<CardItem*> Cards() const;
  void FitDropRadius();

  // What the last layout was made for.
  struct LaidOut {
    bool portrait = true;
    platform::Vec2 canvas{};
  };

  mutable std::vector<CardItem*> CardItemsFind;
  LaidOut laidOut_;
  std::vector<platform::Lifetime::Watch> blinkWatches_;
  std::unique_ptr<CardGestures> gestures_;
  platform::RoutineId promptRoutine_ = 0;
  platform::RoutineId freeCellBlinkRoutine_ = 0;
  platform::RoutineId autoMoveRoutine_ = 0;
  bool dealing_ = false;
};

}  // namespace table
