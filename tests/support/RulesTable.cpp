/*
 * Gives rules tests a real table for the engine to read, with short-name helpers for laying out
 * cards. The constructor deals once, lets the host run and clears the table; a test then builds
 * its position through Column, Foundation, FreeCell and FillColumns. These all go through Put and
 * so through the view's own MoveCard. Column and Foundation add to whatever pile already stands
 * there, so the order of calls shapes the result.
 */
#include "support/RulesTable.h"

#include <optional>
#include <stdexcept>

#include "engine/FreeCellDeals.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/SmoothMovementManager.h"
#include "table/TableScene.h"

namespace rules_test {

int Id(const std::string& name) {
  static const std::string ranks = "A23456789TJQK";
  static const std::string suits = "DHCS";
  // A name shorter than two characters throws std::out_of_range here; a longer one or an unknown
  // letter gets the std::invalid_argument below.
  const auto rank = ranks.find(name.at(0));
  const auto suit = suits.find(name.at(1));
  if (name.size() != 2 || rank == std::string::npos || suit == std::string::npos) {
    throw std::invalid_argument("no card " + name);
  }
  // Ids run from 1 to 52, thirteen to a suit: "QH" has suit 1 and rank 11, so 1 * 13 + 11 + 1 =
  // 25.
  return static_cast<int>(suit) * 13 + static_cast<int>(rank) + 1;
}

RulesTable::RulesTable() : HeadlessFixture(1440, 2560) {
  // The store and the seeded random source go in before the scene and engine are built, so
  // whatever those use while being built comes from this fixture.
  storage::PlayerPrefAPI::UseStore(&store);
  platform::Random::SetShared(&random);
  view = &table::TableScene::Build(world.Root());
  engine = std::make_unique<SolitaireEngine::Solitaire>(SolitaireEngine::FreeCellDeals::GetDeal(1), std::nullopt, view);
  engine->SetHUD(&hud);
  const auto ids = engine->GetStackHolderId();
  view->Init(ids.NULL_CARD, ids.DECK_STACK_HOLDER,
             {ids.FOUNDATION_STACK_HOLDER.begin(), ids.FOUNDATION_STACK_HOLDER.end()},
             {ids.TABLEAU_STACK_HOLDER.begin(), ids.TABLEAU_STACK_HOLDER.end()}, engine->GetStartingCards(),
             {std::vector<std::string>(8, "1")});
  host.Advance(4.0);
  ClearTable();
}

RulesTable::~RulesTable() {
  // The engine was handed raw pointers to the view and the HUD recorder, so it goes first, while
  // both still stand.
  engine.reset();
}

void RulesTable::ClearTable(int shownFreeCells) {
  // Ending the motions puts moving cards at their destinations, so it comes before the detaching;
  // run later, it could move cards that were already taken off.
  view->movementManager->ClearAllMoves();
  view->activeAutoMove = false;
  view->cardItemAutoMove.clear();
  for (const auto& [id, card] : view->cardsOnStage) {
    card->SetChildCard(nullptr);
    // Roots only lose their child; other cards are also unlinked from their parent and hung
    // directly under the view.
    if (card->isRoot()) continue;
    card->SetParentCard(nullptr);
    card->GetNode().SetParent(&view->GetNode(), true);
  }
  for (const auto& [id, card] : view->cardsOnStage) card->SetHide(false);
  for (int i = 0; i < 4; ++i)
    view->freeCellStacks[static_cast<std::size_t>(i)]->GetNode().SetActive(i < shownFreeCells);
}

void RulesTable::Put(const std::string& name, table::CardItem& target) {
  view->MoveCard(&Card(name), &target, false, false, {});
}

void RulesTable::Column(int column, const std::vector<std::string>& cards) {
  // The end of the pile is looked up anew for each card, so {"KS", "QH"} lays the queen on the
  // king.
  for (const auto& name : cards) Put(name, *Slot(ColumnId(column)).getChildestCard());
}

void RulesTable::Foundation(int suit, int rank) {
  static const std::string ranks = "A23456789TJQK";
  static const std::string suits = "DHCS";
  // The rank is a count: Foundation(1, 3) lays AH, 2H and 3H, and rank 0 lays nothing.
  for (int r = 0; r < rank; ++r) {
    Put(std::string{ranks[static_cast<std::size_t>(r)], suits[static_cast<std::size_t>(suit)]},
        *Slot(FoundationId(suit)).getChildestCard());
  }
}

void RulesTable::FreeCell(int cell, const std::string& card) { Put(card, Slot(kFreeCells[cell])); }

void RulesTable::FillColumns(int first) {
  // Kings fit on no card; red nines and sevens only on black tens and eights, which no test
  // leaves on top.
  static const std::vector<std::string> filler{"KD", "KH", "KC", "KS", "9D", "9H", "7D", "7H"};
  // With first 5, columns 5, 6 and 7 get KD, KH and KC. A filler the test has already laid
  // elsewhere is moved from there.
  for (int c = first; c < 8; ++c) Column(c, {filler[static_cast<std::size_t>(c - first)]});
}

void RulesTable::Relock() { view->HighLightColumns(); }

void RulesTable::UnlockAll() {
  for (const auto& [id, card] : view->cardsOnStage) card->SetHide(false);
}

table::CardItem& RulesTable::Card(const std::string& name) const { return *view->getCardById(Id(name)); }

table::CardItem& RulesTable::Slot(int holderId) const { return *view->getCardById(holderId); }

int RulesTable::ParentOf(const std::string& name) const {
  const table::CardItem* parent = Card(name).parentCard();
  // Card ids start at 1 and the slot ids in the header are negative, so 0 can only mean that the
  // card lies on nothing.
  return parent != nullptr ? parent->Id() : 0;
}

}  // namespace rules_test
