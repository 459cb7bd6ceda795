#include "table/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/TextFormat.h"
#include "platform/scene/Image.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/ArtChoice.h"
#include "storage/GameSettings.h"
#include "storage/MotionSpeed.h"
#include "storage/ImageSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/Sound.h"
#include "table/BlinkEffect.h"
#include "table/CardGestures.h"
#include "table/CardImage.h"
#include "table/CardItemsDeck.h"
#include "table/CardShakerAnim.h"
#include "table/CardTouchHandler.h"
#include "table/ColumnSpacing.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/IHUDActions.h"
#include "table/IOrientationLayout.h"
#include "table/ITableHUD.h"
#include "table/ITableSaveData.h"
#include "table/IUserActivity.h"
#include "table/PileDimming.h"
#include "table/PileLayout.h"
#include "table/SaluteAnimator.h"
#include "table/SimpleEffectAbstract.h"
#include "table/SmoothMovementManager.h"
#include "table/TableGeometry.h"
#include "table/TableScene.h"

namespace table {
namespace {

constexpr const char* kTag = "SolitaireStageViewHelperClass";
constexpr int kDealPasses = 7;
constexpr double kWarningSeconds = 3.75;
constexpr double kAutoMoveStartDelay = 0.02;
constexpr double kAutoMoveTapDelay = 0.05;
constexpr double kAutoMoveRoundDelay = 0.02;
// A paced deal (every deal but the first) lays a card this often.
constexpr double kDealCardInterval = 0.03;
// After the last card is laid and the deal's callback has run, before waiting for the glides.
constexpr double kDealSettleDelay = 0.1;
// Once the cards are dealt, the tableau cards go back to full size this long after.
constexpr double kDealRescaleDelay = 3.0;
// The column dimming follows the table at this delay once its first, longer one has passed.
constexpr float kHighLightRepeatDelay = 0.05f;
// With motion off, how long a hint's card shows on the place it may go.
constexpr double kHintHoldSeconds = 0.6;
// The player's motion speed against today's timing (0: off).
double MotionScale() { return storage::ChosenMotionTimeScale(); }
// A card parked off the table while the next deal gathers the cards, far past any screen.
constexpr float kParkedCardX = 10000.0f;

// The landscape card size. Only a slot wider than kLandscapeSlotMinWidth (the table's own is 164)
// whose foundation column would pass kTallShare of the screen height is refitted, to kFitShare of
// it; no card grows past kMaxCardScale.
constexpr float kLandscapeSlotMinWidth = 199.0f;
constexpr float kTallShare = 0.85f;
constexpr float kFitShare = 0.9f;
constexpr float kMaxCardScale = 1.3f;

template <typename T>
const T* At(const std::vector<T>& items, int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return &items[static_cast<std::size_t>(index)];
}

std::string CardBackSprite() { return storage::ArtChoice::ChosenPicture(storage::ArtKind::CardBack); }

}  // namespace

// ---------------------------------------------------------------------------- lifecycle

SolitaireStageViewHelperClass::SolitaireStageViewHelperClass()
    : gestures_(std::make_unique<CardGestures>(static_cast<IGestureTable&>(*this))) {}

// Defined here, where CardGestures is complete, because the unique_ptr needs the full type to
// delete it.
SolitaireStageViewHelperClass::~SolitaireStageViewHelperClass() = default;

void SolitaireStageViewHelperClass::OnDestroy() {
  if (saveData) saveData->UpdateDailyChallenge();
}

bool SolitaireStageViewHelperClass::IsAtRest() const {
  if (!IsDealt()) return false;
  if (movementManager && movementManager->isMoving()) return false;
  return std::none_of(cardsOnStage.begin(), cardsOnStage.end(), [](const auto& entry) { return entry.second->isMoving; });
}

bool SolitaireStageViewHelperClass::IsPortrait() const {
  const platform::World* world = GetWorld();
  return world == nullptr || world->GetOrientation() == platform::Orientation::Portrait;
}

// ---------------------------------------------------------------------------- set-up

void SolitaireStageViewHelperClass::InitSlot(CardItem* slot, int id) {
  // Slots share the id space of the cards and carry -1 for suit and rank. Registering them lets
  // getCardById find a slot as well as a card.
  slot->initCard(id, false, -1, -1, {}, ConvertSizeCard(IsPortrait()));
  Register(slot);
}

void SolitaireStageViewHelperClass::Init(int /*null_card*/, int deck_stack_holder,
                                         const std::vector<int>& foundation_stack_holder,
                                         const std::vector<int>& tableau_stack_holder,
                                         const std::vector<SolitaireEngine::Card>& startingCards,
                                         const DealContract& contract) {
  UpdateViewSettings();
  originCard->GetNode().SetActive(true);
  builder = std::make_unique<CardItemsBuilder>(originCard, &deckContainer->GetNode());
  CardItemsFind.clear();

  InitSlot(deckContainer->deckHiddenContainer, deck_stack_holder);
  InitSlot(deckContainer->deckOpenedContainer, kOpenedDeckId);

  const std::string back = CardBackSprite();
  const float scale = ConvertSizeCard(IsPortrait());
  for (auto it = startingCards.rbegin(); it != startingCards.rend(); ++it) {
    CardItem* card = builder->Create();
    card->initCard(it->id, it->isOpened, it->suit, it->rank, back, scale);
    card->GetNode().AddComponent<CardShakerAnim>()->card = card;
    card->salute = card->GetNode().AddComponent<SaluteAnimator>(saluteParticles);
    AttachTouchHandler(card);
    card->openCard(false);
    MoveCard(card, deckContainer->deckHiddenContainer->getChildestCard(), false, false, {});
    Register(card);
  }
  storage::PlayerPrefAPI::Set();
  originCard->GetNode().SetActive(false);

  for (std::size_t i = 0; i < foundationStacks.size() && i < foundation_stack_holder.size(); ++i) {
    InitSlot(foundationStacks[i], foundation_stack_holder[i]);
  }
  for (std::size_t i = 0; i < tableuStacks.size() && i < tableau_stack_holder.size(); ++i) {
    InitSlot(tableuStacks[i], tableau_stack_holder[i]);
  }
  for (std::size_t i = 0; i < freeCellStacks.size() && i < kFreeCellIds.size(); ++i) {
    InitSlot(freeCellStacks[i], kFreeCellIds[i]);
    freeCellStacks[i]->GetNode().SetActive(false);
  }
  FitDropRadius();
  dealContract = contract;
  DealCard({});
}

float SolitaireStageViewHelperClass::ConvertSizeCard(bool isPortrait) const {
  const float f = foundationStacks.empty() ? TableGeometry::kCardWidth : foundationStacks[0]->GetNode().Size().x;
  if (f <= 0.0f) return 1.0f;
  if (isPortrait) {
    const platform::Vec2 r = sizeCardPortrait ? sizeCardPortrait->Size() : TableGeometry::kSizeCardPortrait;
    return std::min(r.x, r.y) / f;
  }
  const float w = sizeCardLandSpace ? sizeCardLandSpace->Size().x : TableGeometry::kSizeCardLandSpace.x;
  const float h = originCard ? originCard->GetNode().Size().y : TableGeometry::kCardHeight;
  const float n = static_cast<float>(foundationStacks.size());
  const platform::World* world = GetWorld();
  const float screenHeight = world ? static_cast<float>(world->ScreenHeight()) : platform::World::kReferenceShort;
  float s = w / f;
  if (w > kLandscapeSlotMinWidth && s * h * n > kTallShare * screenHeight) {
    const float t = s * h * n / (kFitShare * screenHeight);
    if (t < 1.0f) {
      const float longer = world ? static_cast<float>(std::max(world->ScreenWidth(), world->ScreenHeight())) : 1.0f;
      const float shorter = world ? static_cast<float>(std::min(world->ScreenWidth(), world->ScreenHeight())) : 1.0f;
      s = longer / shorter;
    } else {
      s = t;
    }
  }
  return std::min(s, kMaxCardScale);
}

// The frame on the piles' shared parent sets shift and zoom for the whole table. Each column,
// foundation and cell then gets its own position and card scale, while the two deck slots get a
// position only. The hand setting moves foundations and cells, not columns. The drop radius comes
// last, as it is measured from the columns where they now stand.
void SolitaireStageViewHelperClass::ApplyOrientationLayout(bool isPortrait) {
  const bool left = storage::GameSettings::instance().isHandSet;
  const float s = ConvertSizeCard(isPortrait);
  const platform::World* world = GetWorld();
  const platform::Vec2 canvas = world ? world->CanvasSize() : platform::Vec2{platform::World::kReferenceShort, platform::World::kReferenceLong};
  const TableGeometry::PileFrame frame = TableGeometry::Frame(isPortrait, canvas);
  // The piles' parent carries the frame, so every card on them (and every reparenting that keeps
  // world positions) follows without a scale of its own.
  if (piles) {
    piles->SetLocalPosition(frame.shift.x, frame.shift.y);
    piles->SetLocalScale(frame.zoom);
  }
  laidOut_ = {isPortrait, canvas};
  auto place = [s](CardItem* slot, platform::Vec2 at) {
    slot->GetNode().SetLocalPosition(at.x, at.y);
    slot->GetNode().SetLocalScale(s);
  };
  for (std::size_t i = 0; i < tableuStacks.size(); ++i) {
    place(tableuStacks[i], TableGeometry::TableauPosition(static_cast<int>(i), isPortrait));
  }
  for (std::size_t i = 0; i < foundationStacks.size(); ++i) {
    place(foundationStacks[i], TableGeometry::FoundationPosition(static_cast<int>(i), isPortrait, left));
  }
  for (std::size_t i = 0; i < freeCellStacks.size(); ++i) {
    place(freeCellStacks[i], TableGeometry::FreeCellPosition(static_cast<int>(i), isPortrait, left));
  }
  if (deckContainer) {
    const platform::Vec2 hidden = TableGeometry::HiddenDeckPosition(frame);
    const platform::Vec2 opened = TableGeometry::OpenedDeckPosition(frame);
    deckContainer->deckHiddenContainer->GetNode().SetLocalPosition(hidden.x, hidden.y);
    deckContainer->deckOpenedContainer->GetNode().SetLocalPosition(opened.x, opened.y);
  }
  FitDropRadius();
}

bool SolitaireStageViewHelperClass::LayoutFitsCanvas() const {
  const platform::World* world = GetWorld();
  // A change of orientation counts as fitting, because the turn brings its own delayed layout;
  // only a new canvas size within one orientation, such as a window widened in landscape, gives
  // false.
  return world == nullptr || laidOut_.portrait != IsPortrait() || laidOut_.canvas == world->CanvasSize();
}

void SolitaireStageViewHelperClass::FitDropRadius() {
  // A drop reaches one and a half columns: the pitch as the window shows it.
  if (tableuStacks.size() < 2) return;
  const platform::Vec3 a = tableuStacks[0]->GetNode().WorldPosition();
  const platform::Vec3 b = tableuStacks[1]->GetNode().WorldPosition();
  // World positions include the zoom of the piles' parent: columns 120 apart there give a radius
  // of 180.
  maxRadiusToAttach = 1.5f * (b - a).Length();
}

// ---------------------------------------------------------------------------- placing

platform::Vec2 SolitaireStageViewHelperClass::GetOffset(const CardItem* target) const { return ChildOffset(*target); }

void SolitaireStageViewHelperClass::BringPileToFront(CardItem* card) {
  // The whole pile hangs below its slot's node, so raising that one node raises every card on it.
  if (CardItem* root = card ? card->getRootCard() : nullptr) root->GetNode().SetAsLastSibling();
}

bool SolitaireStageViewHelperClass::IsFreeCellId(int id) const {
  return std::find(kFreeCellIds.begin(), kFreeCellIds.end(), id) != kFreeCellIds.end();
}

void SolitaireStageViewHelperClass::attachCard(CardItem* card, CardItem* target) {
  if (target->hasChildCard() && target->childCard() != card) {
    // The piles no longer match the game: start over rather than play on a broken table.
    if (managerHUD) managerHUD->OnNewGamePressed();
    throw std::logic_error("Can't attach card id " + std::to_string(card->Id()) + " to card id " +
                           std::to_string(target->Id()) + ". It already contains a card!");
  }
  CardItem* oldParent = card->parentCard();
  if (oldParent && oldParent->childCard() == card) oldParent->SetChildCard(nullptr);
  card->GetNode().SetParent(&target->GetNode(), true);
  BringPileToFront(target);
  if (oldParent) UnBlockCard(*oldParent, Shade());
  card->freeCell = false;
  target->freeCell = false;
  if (IsFreeCellId(target->Id())) card->freeCell = true;
  target->SetChildCard(card);
  card->SetParentCard(target);
  BlockCard(*card, true, Shade());
  updateDeckOffsets();
  if (!IsPortrait()) SetDistanceBetweenCard(0.5f);
  HighLightMode();
}

// Links change at once, whether or not the card glides, so later moves already see the card in its
// new pile. Without animation the card is put down directly and the action is not run; offSetZero
// counts only on that path and places it square on the target.
void SolitaireStageViewHelperClass::MoveCard(CardItem* card, CardItem* target, bool animation, bool offSetZero,
                                             std::function<void()> action) {
  // Read before attachCard changes the links; a card moved from one foundation to another doesn't
  // salute again.
  const bool salute = !card->OnFoundation() && target->OnFoundation();
  attachCard(card, target);
  // The card takes over the target's offsets, so whatever is laid on it next is spaced like the
  // rest of the pile.
  card->offsetForAllChilds = target->offsetForAllChilds;
  card->offsetForAllChildsOpened = target->offsetForAllChildsOpened;
  const platform::Vec2 offset = GetOffset(target);
  if (!animation) {
    const platform::Vec2 at = offSetZero ? platform::Vec2{} : offset;
    card->GetNode().SetLocalPosition(at.x, at.y);
    selectedEffectStack(card, false);
    return;
  }
  card->isMoving = true;
  BringPileToFront(card);
  movementManager->Move(card->Id(), card, &target->GetNode(), offset,
                        [this, card, target, offset, salute, action = std::move(action)] {
                          // The exact place comes first, then the effects and the caller's action.
                          // isMoving is cleared after the action and before the spacing request,
                          // since CompressColumns leaves moving cards to their motion.
                          card->GetNode().SetLocalPosition(offset.x, offset.y);
                          if (salute) card->showSalute();
                          selectedEffectStack(card, false);
                          if (action) action();
                          card->isMoving = false;
                          target->isMoving = false;
                          // It landed at the full spacing; a landscape column closes up again.
                          if (!IsPortrait()) SetDistanceBetweenCard(0.0f);
                        });
}

void SolitaireStageViewHelperClass::ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem* parentCard) {
  cardFrom->setAllowClick(false);
  selectedEffectStack(cardFrom, true);
  BringPileToFront(cardFrom);
  // Back to where it lay, which in a closed-up landscape column is not the full spacing.
  const platform::Vec3 before = cardFrom->GetNode().LocalPosition();
  platform::Vec2 home{};
  if (parentCard) home = IsPortrait() ? GetOffset(parentCard) : platform::Vec2{before.x, before.y};
  const auto goBack = [this, cardFrom, home] {
    cardFrom->GetNode().SetLocalPosition(home.x, home.y);
    selectedEffectStack(cardFrom, false);
    cardFrom->setAllowClick(true);
  };
  movementManager->Move(cardFrom->Id(), cardFrom, &cardTo->GetNode(), GetOffset(cardTo), [this, cardFrom, goBack] {
    if (MotionScale() > 0.0 || GetWorld() == nullptr) {
      goBack();
      return;
    }
    // With motion off the card shows on its place a moment instead of gliding there; a card
    // that another move took meanwhile stays where that move put it.
    const platform::Lifetime::Watch alive = cardFrom->GetNode().Watcher();
    CardItem* const parent = cardFrom->parentCard();
    StartRoutine(AfterSeconds(kHintHoldSeconds, [this, cardFrom, alive, parent, goBack] {
      if (alive.expired()) return;
      if (cardFrom->parentCard() == parent && !cardFrom->isMoving) {
        goBack();
      } else {
        selectedEffectStack(cardFrom, false);
        cardFrom->setAllowClick(true);
      }
    }));
  });
}

// ---------------------------------------------------------------------------- dimming

bool SolitaireStageViewHelperClass::Shade() { return storage::GameSettings::instance().isHighLightFreeCards; }

platform::Routine SolitaireStageViewHelperClass::AfterSeconds(double seconds, std::function<void()> step) {
  co_await platform::WaitForSeconds(seconds);
  step();
}

void SolitaireStageViewHelperClass::HighLightMode() {
  if (GetWorld() == nullptr) return;
  StartRoutine(AfterSeconds(waitTimeHighMode, [this] {
    HighLightColumns();
    waitTimeHighMode = kHighLightRepeatDelay;
  }));
}

void SolitaireStageViewHelperClass::HighLightColumns() {
  const bool shade = Shade();
  // The capacity limits the run as well as the sequence does, so cards deeper in a run than it
  // allows lock too.
  for (CardItem* slot : tableuStacks) HighLightColumn(*slot, CountFreeTableu(false), shade);
}

void SolitaireStageViewHelperClass::HighLightFreeCards() {
  const bool shade = Shade();
  // Leaves every lock as it is and only redraws it, which is what a change of the shading option
  // needs.
  for (CardItem* card : Cards()) VisibleCard(*card, card->Hide(), shade);
}

// ---------------------------------------------------------------------------- columns in landscape

void SolitaireStageViewHelperClass::SetDistanceBetweenCard(float wait) {
  if (GetWorld() == nullptr) return;
  StartRoutine(AfterSeconds(wait, [this] { CompressColumns(); }));
}

void SolitaireStageViewHelperClass::CompressColumns() {
  // A turn to portrait since the request has restored the full spacing; keep it.
  platform::World* world = GetWorld();
  if (world == nullptr || IsPortrait()) return;
  // The canvas origin is its centre with y upwards: a height of 1080 and a margin of 40 would put
  // the limit at -540 + 40 = -500.
  const float bottom = -world->CanvasSize().y / 2 + TableGeometry::kLandscapeBottomMargin;
  // A card on its way or under the finger is placed by its motion; the pass after it lands
  // spaces it.
  const auto placedByMotion = [this](const CardItem& card) {
    return card.isMoving || (movementManager && movementManager->followTransform == &card.GetNode());
  };
  for (CardItem* slot : tableuStacks) CompressColumn(world->Tweens(), *slot, ColumnRoom(*slot, bottom), placedByMotion);
}

void SolitaireStageViewHelperClass::ResetDistance() {
  platform::World* world = GetWorld();
  if (world == nullptr) return;
  for (CardItem* slot : tableuStacks) SpreadColumn(world->Tweens(), *slot);
}

// ---------------------------------------------------------------------------- free cells and capacity

int SolitaireStageViewHelperClass::EmptyShownFreeCells() const {
  // A cell counts only when its slot is shown, so cells the settings switch off add no room.
  return static_cast<int>(std::count_if(freeCellStacks.begin(), freeCellStacks.end(), [](const CardItem* slot) {
    return slot->GetNode().ActiveSelf() && !slot->hasChildCard();
  }));
}

// The longest run that can be moved one card at a time: the free cells plus one, doubled for every
// empty column. Two free cells and one empty column give (2 + 1) * 2 = 6. With emptyColumn true
// one empty column is left out, as when the run itself goes there, and the same table gives 3. The
// subtraction stops at 0, so the shift is never negative.
int SolitaireStageViewHelperClass::CountFreeTableu(bool emptyColumn) const {
  const int freeCellsEmpty = EmptyShownFreeCells();
  int emptyColumns = static_cast<int>(
      std::count_if(tableuStacks.begin(), tableuStacks.end(), [](const CardItem* slot) { return !slot->hasChildCard(); }));
  if (emptyColumn) emptyColumns = std::max(emptyColumns - 1, 0);
  return (freeCellsEmpty + 1) * (1 << emptyColumns);
}

void SolitaireStageViewHelperClass::VisibleSlotFreeCell() {
  const auto& settings = storage::GameSettings::instance();
  const int count = std::clamp(settings.cardSlot, 1, static_cast<int>(freeCellStacks.size()));
  std::vector<CardItem*> held;
  for (CardItem* slot : freeCellStacks) {
    if (CardItem* card = slot->childCard()) held.push_back(card);
  }
  if (static_cast<int>(held.size()) > count) {
    // A hidden cell's card would leave the table and the game could no longer be won.
    platform::Log::Error(kTag, "refused to show " + std::to_string(count) + " free cells while " +
                                   std::to_string(held.size()) + " hold cards");
    return;
  }
  for (CardItem* slot : freeCellStacks) slot->GetNode().SetActive(false);
  const bool moveCards = count != static_cast<int>(freeCellStacks.size());
  const bool rightHandPortrait = !settings.isHandSet && IsPortrait();
  const TableGeometry::SlotRange shown = TableGeometry::ShownFreeCells(count, IsPortrait(), settings.isHandSet);
  // Activated slots are filled in slot order from the side the player's hand is on, so a card
  // never lands on a slot whose own card is still waiting to move.
  for (int n = 0; n < count; ++n) {
    const int slotIndex = rightHandPortrait ? shown.last - n : shown.first + n;
    CardItem* slot = freeCellStacks[static_cast<std::size_t>(slotIndex)];
    slot->GetNode().SetActive(true);
    if (!moveCards || n >= static_cast<int>(held.size())) continue;
    CardItem* card = held[static_cast<std::size_t>(rightHandPortrait ? static_cast<int>(held.size()) - 1 - n : n)];
    MoveCard(card, slot, false, false, {});
  }
  // The recess the HUD draws around the free cells holds the shown ones only.
  if (hud) hud->RefreshLayout();
}

bool SolitaireStageViewHelperClass::IsFreecellEnough(CardItem* cardItem) const {
  const CardItem* card = cardItem ? cardItem : clickedLast;
  const int run = card ? card->CountChildCard() : 1;
  // Empty columns aren't counted here, unlike in CountFreeTableu: 2 empty cells allow a run of 3.
  // With no card given and none lifted, the run is 1 and passes.
  return run <= EmptyShownFreeCells() + 1;
}

platform::Routine SolitaireStageViewHelperClass::PromptRoutine(std::string text) {
  if (PromptTextObject) PromptTextObject->SetActive(true);
  if (PromptText) PromptText->SetString(std::move(text));
  co_await platform::WaitForSeconds(kWarningSeconds);
  if (PromptText) PromptText->SetString({});
  if (PromptTextObject) PromptTextObject->SetActive(false);
}

platform::Routine SolitaireStageViewHelperClass::FreeCellBlinkRoutine() {
  co_await platform::WaitForSeconds(kWarningSeconds);
  // The warning's blink goes with its prompt; a slot a hint is blinking keeps blinking.
  for (CardItem* slot : freeCellStacks) {
    const bool listed = std::find(blinkCards.begin(), blinkCards.end(), slot) != blinkCards.end();
    if (slot->blinkEffect && !listed) slot->blinkEffect->stop();
  }
}

// Blinks the shown cells, full ones included, and with withPrompt also tells the player how many
// cards can be moved. The run is counted from the given card, or from the one last lifted. Without
// a world the blink is started but no routine ends it.
void SolitaireStageViewHelperClass::ShowFreeCellWaring(bool withPrompt, SolitaireEngine::ICardView* card) {
  for (CardItem* slot : freeCellStacks) {
    if (slot->GetNode().ActiveSelf() && slot->blinkEffect) slot->blinkEffect->start();
  }
  if (GetWorld() == nullptr) return;
  // A warning given again lives its full time, from now.
  if (freeCellBlinkRoutine_ != 0) StopRoutine(freeCellBlinkRoutine_);
  freeCellBlinkRoutine_ = StartRoutine(FreeCellBlinkRoutine());
  if (!withPrompt) return;
  const SolitaireEngine::ICardView* runCard = card ? card : clickedLast;
  const int run = runCard ? runCard->CountChildCard() : 1;
  const int free = EmptyShownFreeCells();
  // No text when the run would fit. With 1 empty cell a run of 3 is over 1 + 1, and the prompt is
  // filled with 1 and 2.
  if (run <= free + 1) return;
  std::string text = platform::FormatPlaceholders(kFreeCellPrompt, {std::to_string(free), std::to_string(free + 1)});
  if (promptRoutine_ != 0) StopRoutine(promptRoutine_);
  promptRoutine_ = StartRoutine(PromptRoutine(std::move(text)));
}

// ---------------------------------------------------------------------------- card input

void SolitaireStageViewHelperClass::AttachTouchHandler(CardItem* card) {
  // A touch goes from this handler to the table as its view, and from there to gestures_. The
  // forwarding methods below add nothing of their own.
  auto* handler = card->GetNode().AddComponent<CardTouchHandler>();
  handler->targetCard = card;
  handler->view = this;
  handler->onActivity = [this] { gestures_->ReportActivity(); };
  handler->unlockHideCard = [this](CardItem* pressed) { UnlockHideCard(pressed); };
}

void SolitaireStageViewHelperClass::pressByCard(CardItem* targetCard) { gestures_->pressByCard(targetCard); }
void SolitaireStageViewHelperClass::clickByCard(CardItem* clicked) { gestures_->clickByCard(clicked); }
void SolitaireStageViewHelperClass::startDragCard(CardItem* clicked) { gestures_->startDragCard(clicked); }
void SolitaireStageViewHelperClass::dragCard(platform::Vec3 position) { gestures_->dragCard(position); }
void SolitaireStageViewHelperClass::endDragCard(CardItem* clicked) { gestures_->endDragCard(clicked); }
void SolitaireStageViewHelperClass::UnlockHideCard(CardItem* card) { gestures_->UnlockHideCard(card); }

std::vector<int> SolitaireStageViewHelperClass::getNearestCards(const CardItem* card) const {
  return gestures_->getNearestCards(card);
}

std::optional<platform::Vec2> SolitaireStageViewHelperClass::CanvasAt(platform::Vec2 screen) const {
  const platform::World* world = GetWorld();
  if (world == nullptr) return std::nullopt;
  return world->ScreenToCanvas(screen);
}

void SolitaireStageViewHelperClass::Lift(CardItem* card, CardItem* from) {
  clickedLast = card;
  lastParent = from;
}

// AutoMoveLoop fills the list once, when it starts, and then taps through it round after round;
// cells that are switched off are left out.
void SolitaireStageViewHelperClass::FillAutoMoveList() {
  cardItemAutoMove.clear();
  for (CardItem* column : tableuStacks) {
    for (CardItem* card : column->getChildCardsList()) cardItemAutoMove.push_back(card);
  }
  for (CardItem* slot : freeCellStacks) {
    if (!slot->GetNode().ActiveSelf()) continue;
    for (CardItem* card : slot->getChildCardsList()) cardItemAutoMove.push_back(card);
  }
}

void SolitaireStageViewHelperClass::ActiveAutoMoveCard() {
  if (GetWorld() == nullptr) return;
  // One loop at a time: a second start replaces the first.
  if (autoMoveRoutine_ != 0) StopRoutine(autoMoveRoutine_);
  autoMoveRoutine_ = StartRoutine(AutoMoveLoop());
}

platform::Routine SolitaireStageViewHelperClass::AutoMoveLoop() {
  activeAutoMove = false;
  // The pauses follow the player's motion speed; with motion off one card goes home a frame.
  co_await platform::WaitForSeconds(kAutoMoveStartDelay * MotionScale());
  activeAutoMove = true;
  FillAutoMoveList();
  while (activeAutoMove) {
    // By index: the rules take cards off the list as they go home, and a new deal empties it.
    std::size_t i = 0;
    while (activeAutoMove && i < cardItemAutoMove.size()) {
      co_await platform::WaitForSeconds(kAutoMoveTapDelay * MotionScale());
      if (!activeAutoMove || i >= cardItemAutoMove.size()) break;
      CardItem* card = cardItemAutoMove[i];
      clickCard = false;
      storage::Sound::instance().CardTableA();
      gestures_->clickByCard(card);
      // A card the tap sent home may have left the list; the next one has taken its place.
      if (i < cardItemAutoMove.size() && cardItemAutoMove[i] == card) ++i;
    }
    co_await platform::WaitForSeconds(kAutoMoveRoundDelay * MotionScale());
  }
}

// ---------------------------------------------------------------------------- appearance

std::vector<CardItem*> SolitaireStageViewHelperClass::Cards() const {
  std::vector<CardItem*> cards;
  for (const auto& [id, card] : cardsOnStage) {
    if (!card->isRoot()) cards.push_back(card);
  }
  return cards;
}

void SolitaireStageViewHelperClass::UpdateViewSettings() {
  const auto& settings = storage::GameSettings::instance();
  ShowBackground();
  const std::string back = CardBackSprite();
  if (originCard) originCard->SetBackSprite(back);
  for (CardItem* card : Cards()) card->SetBackSprite(back);
  if (hud) hud->SetBarsVisibility(settings.isMoveTimeSet, settings.isMoveTimeSet, true);
  ApplyOrientationLayout(IsPortrait());
  if (smartOrientation) smartOrientation->Refresh();
  if (hud) hud->RefreshLayout();
}

void SolitaireStageViewHelperClass::ShowBackground() {
  const std::string table = storage::ArtChoice::ChosenPicture(storage::ArtKind::Background);
  if (bg) bg->SetSprite(table);
  // The high-contrast table outlines the pile bases in white, the others faintly.
  const platform::RoundedRect::Outline outline = TableScene::SlotOutline(table);
  for (const std::vector<CardItem*>* piles : {&foundationStacks, &tableuStacks, &freeCellStacks}) {
    for (CardItem* slot : *piles) {
      if (auto* base = slot->GetNode().GetComponent<platform::RoundedRect>()) base->SetOutline(outline);
    }
  }
}

void SolitaireStageViewHelperClass::ChangeCardFace() {
  std::vector<CardItem*> slots = foundationStacks;
  slots.insert(slots.end(), tableuStacks.begin(), tableuStacks.end());
  for (CardItem* slot : freeCellStacks) {
    if (slot->GetNode().ActiveSelf()) slots.push_back(slot);
  }
  for (CardItem* slot : slots) {
    for (CardItem* card = slot->childCard(); card != nullptr; card = card->childCard()) {
      // SetCard is given the rank less one: rank 1 becomes 0, rank 13 becomes 12.
      if (card->cardImage) card->cardImage->SetCard(card->Suit(), card->Rank() - 1);
    }
  }
}

// ---------------------------------------------------------------------------- whole table

void SolitaireStageViewHelperClass::Reset(const std::vector<int>& originCards, std::function<void()> callback) {
  // A dance still running belongs to the game before: it ends here, its hand-over with it.
  if (danceIniter) danceIniter->Abandon();
  platform::Node& parking = bg ? bg->GetNode() : GetNode();
  for (CardItem* card : Cards()) {
    card->GetNode().SetParent(&parking, true);
    card->openCard(false);
    card->GetNode().SetLocalPosition({kParkedCardX, 0.0f, 0.0f});
    card->SetParentCard(nullptr);
    card->SetChildCard(nullptr);
  }
  for (const auto& [id, card] : cardsOnStage) {
    if (card->isRoot()) card->SetChildCard(nullptr);
  }
  for (auto it = originCards.rbegin(); it != originCards.rend(); ++it) {
    CardItem* card = getCardById(*it);
    card->firstOpenCard = false;
    card->openCard(false);
    MoveCard(card, deckContainer->deckHiddenContainer->getChildestCard(), false, true, {});
  }
  SetActiveCards(true);
  // The free cells are empty again: a count confirmed for the restart shows, and the rules use it.
  VisibleSlotFreeCell();
  DealCard(std::move(callback));
}

// Links go first, then the nodes are flattened and destroyed, then the lists that held pointers to
// the cards are emptied. cardsOnStage loses the slots too, so Init has to register them again
// before the next lookup.
void SolitaireStageViewHelperClass::RemoveCards() {
  dealing_ = true;
  std::vector<CardItem*> cards = Cards();
  platform::Node& holder = GetNode();
  for (CardItem* card : cards) {
    card->SetParentCard(nullptr);
    card->SetChildCard(nullptr);
    // Flat first, so destroying one card never takes another one's node with it.
    card->GetNode().SetParent(&holder, true);
  }
  for (const auto& [id, card] : cardsOnStage) {
    if (card->isRoot()) card->SetChildCard(nullptr);
  }
  for (CardItem* card : cards) card->GetNode().Destroy();
  cardsOnStage.clear();
  CardItemsFind.clear();
  blinkCards.clear();
  blinkWatches_.clear();
  cardItemAutoMove.clear();
  clickedLast = nullptr;
  lastParent = nullptr;
}

void SolitaireStageViewHelperClass::ResetView() {
  blinkCards.clear();
  blinkWatches_.clear();
  // Lands every gliding card at once by running its landing action.
  movementManager->ClearAllMoves();
}

void SolitaireStageViewHelperClass::SetActiveCards(bool isActive) {
  for (CardItem* card : Cards()) card->GetNode().SetActive(isActive);
}

void SolitaireStageViewHelperClass::ShowDance(std::function<void()> action) {
  // finish is copied to the HUD's catcher and to the dance, so the flag is shared: whichever comes
  // first ends the dance, and the action runs once.
  auto done = std::make_shared<bool>(false);
  auto finish = [this, done, action = std::move(action)] {
    if (*done) return;
    *done = true;
    if (hud) hud->HideTriggers();
    if (danceIniter) danceIniter->Hide();
    if (action) action();
  };
  // The HUD's catcher may outlive the table.
  if (hud) hud->setTrigger(true, platform::WhileAlive(*this, finish));
  SetActiveCards(false);
  // With nothing to play the dance, or without four foundations to start from, the hand-over
  // happens at once so the game still goes on.
  if (danceIniter == nullptr || foundationStacks.size() < 4) {
    finish();
    return;
  }
  danceIniter->cardScale = ConvertSizeCard(IsPortrait());
  if (danceIniter->danceManager) danceIniter->danceManager->userActivity = userActivity;
  danceIniter->Show(&foundationStacks[0]->GetNode(), &foundationStacks[1]->GetNode(), &foundationStacks[2]->GetNode(),
                    &foundationStacks[3]->GetNode(), finish);
}

// ---------------------------------------------------------------------------- stock

int SolitaireStageViewHelperClass::ShiftDeck(bool forward) {
  // The card on top may still be gliding from the last shift, and Move ignores a second motion of
  // the same id; finishing everything first lets the new one start.
  movementManager->ClearAllMoves();
  CardItem* hidden = deckContainer->deckHiddenContainer;
  CardItem* opened = deckContainer->deckOpenedContainer;
  if (forward && !hidden->hasChildCard()) throw std::logic_error("Can't shift deck forward. Deck is empty.");
  CardItem* from = forward ? hidden : opened;
  CardItem* to = forward ? opened : hidden;
  CardItem* card = from->getChildestCard();
  CardItem* target = to->getChildestCard();
  // On an empty pile getChildestCard gives the slot itself, so isRoot catches an empty opened deck
  // when shifting back.
  if (card == nullptr || card->isRoot() || target == nullptr) throw std::logic_error("Can't find card for shift");
  card->openCard(forward);
  MoveCard(card, target, true, false, {});
  return card->Id();
}

// Moves one whole deck onto the other, which must be empty. Taking cards from the top reverses
// their order: A, B, C from the bottom up become C, B, A, so the card opened first is on top again
// and comes out first. Forward returns the opened cards face down; backward undoes that, face up.
void SolitaireStageViewHelperClass::TurnDeck(bool forward) {
  CardItem* hidden = deckContainer->deckHiddenContainer;
  CardItem* opened = deckContainer->deckOpenedContainer;
  CardItem* from = forward ? opened : hidden;
  CardItem* to = forward ? hidden : opened;
  if (to->hasChildCard() || !from->hasChildCard()) throw std::logic_error("Can't turn deck. Decks aren't ready yet!");
  while (from->hasChildCard()) {
    CardItem* card = from->getChildestCard();
    card->openCard(!forward);
    MoveCard(card, to->getChildestCard(), false, false, {});
  }
}

void SolitaireStageViewHelperClass::updateDeckOffsets() {
  if (deckContainer && deckContainer->deckOpenedContainer) FanOpenedDeck(*deckContainer->deckOpenedContainer);
}

// ---------------------------------------------------------------------------- lookup

CardItem* SolitaireStageViewHelperClass::FindCardItem(int id) const {
  // Built on the first lookup by walking all nodes under the table with an explicit stack, then
  // kept until Init or RemoveCards empties it. Slots are found too; an unknown id gives nullptr.
  if (CardItemsFind.empty()) {
    std::vector<const platform::Node*> stack{&GetNode()};
    while (!stack.empty()) {
      const platform::Node* node = stack.back();
      stack.pop_back();
      if (auto* card = node->GetComponent<CardItem>()) CardItemsFind.push_back(card);
      for (const auto& child : node->Children()) stack.push_back(child.get());
    }
  }
  for (CardItem* card : CardItemsFind) {
    if (card->Id() == id) return card;
  }
  return nullptr;
}

bool SolitaireStageViewHelperClass::hasCardById(int id) const { return cardsOnStage.contains(id); }

CardItem* SolitaireStageViewHelperClass::getCardById(int id) const {
  const auto it = cardsOnStage.find(id);
  // For ids that must exist; hasCardById asks first, and FindCardItem returns nullptr instead.
  if (it == cardsOnStage.end()) throw std::out_of_range("Can't find card with id " + std::to_string(id));
  return it->second;
}

// ---------------------------------------------------------------------------- effects

void SolitaireStageViewHelperClass::selectedEffectStack(CardItem* card, bool on) {
  // From the card up to the top of its pile, so a carried run lights up whole. A card with no
  // effect is logged and passed over.
  for (CardItem* c = card; c != nullptr; c = c->childCard()) {
    if (c->highlightEffect == nullptr) {
      platform::Log::Info(kTag, "ID" + std::to_string(c->Id()));
      continue;
    }
    if (on) {
      c->highlightEffect->start();
    } else {
      c->highlightEffect->stop();
    }
  }
}

void SolitaireStageViewHelperClass::blinkStack(CardItem* card, bool on) {
  if (card == nullptr) throw std::invalid_argument("Can't blink card is null!");
  for (CardItem* c = card; c != nullptr; c = c->childCard()) {
    if (c->blinkEffect) {
      if (on) {
        c->blinkEffect->start();
      } else {
        c->blinkEffect->stop();
      }
      if (c->blinkAsLastSibling) c->blinkEffect->GetNode().SetAsLastSibling();
    }
    // Both lists grow together, so blinkWatches_[i] tells whether blinkCards[i] still exists.
    if (on) {
      blinkCards.push_back(c);
      blinkWatches_.push_back(c->Watcher());
    }
  }
  if (!blinkCards.empty()) BringPileToFront(blinkCards.back());
}

void SolitaireStageViewHelperClass::UnblinkAll() {
  // The lists are emptied before blinkStack runs, since it looks at blinkCards at its end and
  // would otherwise raise a pile again.
  std::vector<CardItem*> cards = std::move(blinkCards);
  std::vector<platform::Lifetime::Watch> watches = std::move(blinkWatches_);
  blinkCards.clear();
  blinkWatches_.clear();
  const bool missing = std::any_of(watches.begin(), watches.end(), [](const auto& w) { return w.expired(); });
  if (missing) {
    platform::Log::Error(kTag, "Detected null reference in blink cards. List forced cleared!");
    // The cards still there stop blinking all the same, so none is left blinking for good.
    std::vector<CardItem*> live;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (!watches[i].expired()) live.push_back(cards[i]);
    }
    cards = std::move(live);
  }
  for (CardItem* card : cards) blinkStack(card, false);
}

void SolitaireStageViewHelperClass::ShakeCard(CardItem* card) {
  // A null card leads to the same throw as a card without a shaker; the activity is reported
  // either way.
  auto* shaker = card ? card->GetNode().GetComponent<CardShakerAnim>() : nullptr;
  gestures_->ReportActivity();
  if (shaker == nullptr) throw std::logic_error("Can't find shaker anim");
  shaker->Shake();
}

// ---------------------------------------------------------------------------- the deal

void SolitaireStageViewHelperClass::DealCard(std::function<void()> unityAction) {
  if (unityAction && saveData) saveData->ClearAllDataCard(false);
  activeAutoMove = false;
  prevClickCardBegin = false;
  dealing_ = true;
  if (hud) hud->VisibleButtonComplete(false);
  StartRoutine(DealCards(std::move(unityAction)));
  ScaleChilldCardTableu();
}

std::string SolitaireStageViewHelperClass::ContractCell(int pass, int column) const {
  // One row per round; a contract of a single row applies it to every round.
  if (dealContract.empty()) return {};
  // A round past the last row falls back on row 0: with one row, round 3 reads row 0, with seven
  // it reads row 3. A column past the end of the row gives an empty cell, which deals nothing.
  const auto& row = pass < static_cast<int>(dealContract.size()) ? dealContract[static_cast<std::size_t>(pass)]
                                                                  : dealContract.front();
  const std::string* cell = At(row, column);
  return cell ? *cell : std::string{};
}

platform::Routine SolitaireStageViewHelperClass::DealCards(std::function<void()> action) {
  movementManager->SetMovingSpeed(Speed::Deal);
  if (hud) {
    hud->VisibleButtonsAction(false);
    hud->setTrigger(true, {});
  }
  // A contract of several rows has one per round; a position's columns may be longer than a deal's.
  const int passes = dealContract.size() > 1 ? static_cast<int>(dealContract.size()) : kDealPasses;
  for (int pass = 0; pass < passes; ++pass) {
    for (int column = 0; column < static_cast<int>(tableuStacks.size()); ++column) {
      const std::string cell = ContractCell(pass, column);
      if (cell != "0" && cell != "1") continue;
      CardItem* deck = deckContainer->deckHiddenContainer;
      CardItem* card = deck->getChildestCard();
      if (card == deck) continue;
      CardItem* top = tableuStacks[static_cast<std::size_t>(column)]->getChildestCard();
      card->autoMove = false;
      VisibleCard(*card, false, Shade());
      top->autoMove = false;
      DealOneCard(card, top, cell == "1");
      if (!firstDeal) storage::Sound::instance().DealCard();
      // With motion off the cards are laid all at once, in the same order.
      if (waitDealCard && MotionScale() > 0.0) co_await platform::WaitForSeconds(kDealCardInterval * MotionScale());
    }
  }
  for (const DealOverflow& place : dealOverflow) {
    CardItem* deck = deckContainer->deckHiddenContainer;
    CardItem* card = deck->getChildestCard();
    const std::vector<CardItem*>& slots = place.kind == DealOverflow::Kind::Foundation ? foundationStacks : freeCellStacks;
    CardItem* const* slot = At(slots, place.index);
    if (card == deck || slot == nullptr) break;
    card->autoMove = false;
    VisibleCard(*card, false, Shade());
    // A card home is the foundation's for good, as a replayed one is.
    if (place.kind == DealOverflow::Kind::Foundation) card->SetHide(true);
    DealOneCard(card, (*slot)->getChildestCard(), true);
    if (waitDealCard) co_await platform::WaitForSeconds(kDealCardInterval);
  }
  firstDeal = false;
  waitDealCard = true;
  if (hud) hud->HideTriggers();
  if (action) action();
  co_await platform::WaitForSeconds(kDealSettleDelay * MotionScale());
  // The deal is over when its cards have landed: a resumed move placed on a card still
  // gliding would be put back at the deal's spot by that glide's arrival.
  while (movementManager->isMoving()) co_await platform::NextFrame();
  if (hud) hud->VisibleButtonsAction(true);
  dealing_ = false;
}

void SolitaireStageViewHelperClass::DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp) {
  if (card == nullptr) throw std::invalid_argument("Card from deck is null!");
  if (CardItem* old = card->parentCard(); old && old->childCard() == card) old->SetChildCard(nullptr);
  // The card turns over on landing, not at the start, because the turn is the motion's action.
  MoveCard(card, cardTo, true, false, [card, isFaceUp] {
    if (isFaceUp) card->openCardAnim(true);
  });
}

void SolitaireStageViewHelperClass::ScaleChilldCardTableu() {
  if (GetWorld() == nullptr) return;
  StartRoutine(AfterSeconds(kDealRescaleDelay, [this] {
    for (CardItem* slot : tableuStacks) {
      for (CardItem* card = slot->childCard(); card != nullptr; card = card->childCard()) {
        card->GetNode().SetLocalScale(1.0f);
      }
    }
  }));
}

// ---------------------------------------------------------------------------- what the engine reads

namespace {
std::vector<SolitaireEngine::ICardView*> Views(const std::vector<CardItem*>& slots) {
  return {slots.begin(), slots.end()};
}
}  // namespace

std::vector<SolitaireEngine::ICardView*> SolitaireStageViewHelperClass::FoundationSlots() const {
  return Views(foundationStacks);
}
std::vector<SolitaireEngine::ICardView*> SolitaireStageViewHelperClass::TableauSlots() const {
  return Views(tableuStacks);
}
std::vector<SolitaireEngine::ICardView*> SolitaireStageViewHelperClass::FreeCellSlots() const {
  return Views(freeCellStacks);
}

bool SolitaireStageViewHelperClass::IsFreeCellActive(int index) const {
  // An index outside the cells counts as not active.
  const CardItem* const* slot = At(freeCellStacks, index);
  return slot != nullptr && (*slot)->GetNode().ActiveSelf();
}

void SolitaireStageViewHelperClass::RemoveFromAutoMove(SolitaireEngine::ICardView* card) {
  // AutoMoveLoop may be between two taps here; it walks by index and so can bear a shrinking list.
  std::erase_if(cardItemAutoMove, [card](const CardItem* c) { return c == card; });
}

}  // namespace table
