/*
 * Assembles the node tree of the card table and hands the view raw pointers into it. Build takes
 * the caller's felt or makes one, creates the piles, deck, card template and helper nodes beneath
 * a "Stage" node, and only then adds the view and links it to them. The celebration and the first
 * orientation layout come after the links, because both work through the view. The felt's touch
 * handling is attached last, when there is a finished view to give it.
 */
#include "table/TableScene.h"

#include <string>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "services/localization/LocalizedText.h"
#include "storage/ImageSettings.h"
#include "table/BlinkEffect.h"
#include "table/CardItem.h"
#include "table/CardItemsBuilder.h"
#include "table/CardItemsDeck.h"
#include "table/CelebrationScene.h"
#include "table/FeltFit.h"
#include "table/FeltTouch.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableGeometry.h"

namespace table {
namespace {

// Shared by the pile bases and the card template, so a base and the card on it start out the same
// size.
constexpr platform::Vec2 kCardSize{TableGeometry::kCardWidth, TableGeometry::kCardHeight};

// A pile base: a faint card-sized frame, with a blink frame for the free-cell warning.
CardItem* AddSlot(platform::Node& parent, const std::string& name, bool drawn) {
  platform::Node* node = parent.CreateChild(name);
  node->SetSize(kCardSize);
  if (drawn) {
    auto* base = node->AddComponent<platform::RoundedRect>(platform::Color{1, 1, 1, 0.10f}, TableGeometry::kCornerRadius);
    base->SetOutline(TableScene::SlotOutline(""));
  }
  auto* slot = node->AddComponent<CardItem>();
  slot->SetRoot(true);
  // The deck containers skip this block, so nothing here gives them a blinkEffect.
  if (drawn) {
    platform::Node* blink = node->CreateChild("Blink");
    // The 12 extra units leave 6 on each side of a centred frame, so the blink shows around a card
    // lying on the base.
    blink->SetSize({kCardSize.x + 12.0f, kCardSize.y + 12.0f});
    auto* frame = blink->AddComponent<platform::RoundedRect>(platform::Color::Clear(), TableGeometry::kCornerRadius);
    frame->SetOutline(platform::RoundedRect::Outline{platform::Color::FromHex(0x4ad7ff), 8.0f});
    // The blink frame covers the whole base and would otherwise take the presses meant for it.
    blink->SetTouchable(false);
    slot->blinkEffect = blink->AddComponent<BlinkEffect>();
    blink->SetActive(false);
  }
  return slot;
}

}  // namespace

platform::RoundedRect::Outline TableScene::SlotOutline(const std::string& table) {
  // Matches a prefix only: "Table_HighContrast" with an orientation suffix gets the white outline,
  // while a name holding those words further on does not.
  if (table.rfind(kHighContrastTable, 0) == 0) return {platform::Color::White(), 5.0f};
  return {platform::Color{1, 1, 1, 0.45f}, 3.0f};
}

platform::Image& TableScene::BuildFelt(platform::Node& parent) {
  platform::Node* felt = parent.CreateChild("Felt");
  // Square on the long side: it covers the canvas in either orientation, and grows with a
  // window wider (or taller) than the reference canvas.
  felt->SetSize(platform::World::kReferenceLong, platform::World::kReferenceLong);
  felt->AddComponent<FeltFit>();
  return *felt->AddComponent<platform::Image>();
}

SolitaireStageViewHelperClass& TableScene::Build(platform::Node& parent, platform::Image* felt) {
  // Made before "Stage", so that a felt built here draws beneath the cards.
  platform::Image* bg = felt ? felt : &BuildFelt(parent);
  platform::Node* table = parent.CreateChild("Stage");

  platform::Node* piles = table->CreateChild("Piles");
  std::vector<CardItem*> foundations;
  std::vector<CardItem*> tableau;
  std::vector<CardItem*> freeCellSlots;
  // In these three loops a pile's place in its vector equals the number in its node name:
  // foundations[2] is "Foundation 2".
  for (int i = 0; i < 4; ++i) {
    CardItem* slot = AddSlot(*piles, "Foundation " + std::to_string(i), true);
    slot->isFoundation = true;
    foundations.push_back(slot);
  }
  for (int i = 0; i < 4; ++i) {
    CardItem* slot = AddSlot(*piles, "FreeCell " + std::to_string(i), true);
    slot->isFreeCell = true;
    freeCellSlots.push_back(slot);
  }
  for (int i = 0; i < 8; ++i) {
    CardItem* slot = AddSlot(*piles, "Tableau " + std::to_string(i), true);
    // Only the tableau piles get child offsets here; foundations and free cells keep CardItem's
    // defaults.
    slot->offsetForAllChilds = TableGeometry::kTableauChildOffset;
    slot->offsetForAllChildsOpened = TableGeometry::kTableauChildOffsetOpened;
    tableau.push_back(slot);
  }

  platform::Node* deckNode = piles->CreateChild("Deck");
  auto* deck = deckNode->AddComponent<CardItemsDeck>();
  deck->deckHiddenContainer = AddSlot(*deckNode, "DeckHidden", false);
  deck->deckOpenedContainer = AddSlot(*deckNode, "DeckOpened", false);
  deck->deckHiddenContainer->isDeck = true;
  deck->deckOpenedContainer->isDeck = true;

  CardItem* cardTemplate =
      CardItemsBuilder::BuildCardNode(*table, kCardSize);
  cardTemplate->GetNode().SetName("CardTemplate");
  // The template stays inactive, so it is neither drawn nor pressed as a card of the game.
  cardTemplate->GetNode().SetActive(false);

  platform::Node* touchPoint = table->CreateChild("TouchPoint");

  // This node and the landscape one below only carry a size for the view to read, so they stay
  // inactive.
  platform::Node* portraitRef = table->CreateChild("SizeCardPortrait");
  portraitRef->SetSize(TableGeometry::kSizeCardPortrait);
  portraitRef->SetActive(false);
  platform::Node* landscapeRef = table->CreateChild("SizeCardLandSpace");
  landscapeRef->SetSize(TableGeometry::kSizeCardLandSpace);
  landscapeRef->SetActive(false);

  platform::Node* prompt = table->CreateChild("Prompt");
  prompt->SetSize(1300.0f, 120.0f);
  prompt->SetLocalPosition(0.0f, -200.0f);
  auto* promptText = prompt->AddComponent<platform::Text>();
  promptText->SetFontSize(52.0f);
  promptText->SetWrap(true);
  services::localization::LocalizedText::FollowCodeTexts(
      *promptText, {{"txtFreeCellPrompt", SolitaireStageViewHelperClass::kFreeCellPrompt}});
  prompt->SetTouchable(false);
  prompt->SetActive(false);

  auto* movement = table->AddComponent<SmoothMovementManager>();
  // The manager and the view must share this one node, or dragged cards would follow a different
  // point from the one the view holds.
  movement->followContTransform = touchPoint;

  auto* view = table->AddComponent<SolitaireStageViewHelperClass>();
  view->originCard = cardTemplate;
  view->piles = piles;
  view->deckContainer = deck;
  view->foundationStacks = foundations;
  view->tableuStacks = tableau;
  view->freeCellStacks = freeCellSlots;
  view->movementManager = movement;
  view->touchPoint = touchPoint;
  view->bg = bg;
  view->sizeCardPortrait = portraitRef;
  view->sizeCardLandSpace = landscapeRef;
  view->PromptTextObject = prompt;
  view->PromptText = promptText;
  CelebrationScene::Build(*table, *view);
  view->ApplyOrientationLayout(view->IsPortrait());
  platform::Node& feltNode = bg->GetNode();
  feltNode.SetTouchable(true);
  // Each call adds a FeltTouch with its own view, so a felt passed in should serve one table only.
  feltNode.AddComponent<FeltTouch>(*view);
  return *view;
}

}  // namespace table
