#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/IHUDHint.h"
#include "engine/Solitaire.h"
#include "platform/Random.h"
#include "support/HeadlessFixture.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace rules_test {

// The card id of a short name such as "QH" or "TS" (rank A 2..9 T J Q K, suit D H C S).
int Id(const std::string& name);

// What the HUD was asked to show.
class HUDHintRecorder : public SolitaireEngine::IHUDHint {
 public:
  void ShowHint(int moveCard, int freeCard) override { shown.emplace_back(moveCard, freeCard); }
  std::vector<std::pair<int, int>> shown;
};

// The real table view of the game scene in a headless world, dealt once and then cleared, so each
// test lays out only the cards it needs. The engine reads this table.
class RulesTable : public test_support::HeadlessFixture {
 protected:
  RulesTable();
  ~RulesTable() override;

  // Every card off the table, no locks, free cells shown as asked.
  void ClearTable(int shownFreeCells = 4);
  // Lays cards bottom to top on tableau column 0..7.
  void Column(int column, const std::vector<std::string>& cards);
  // Builds a foundation of one suit (0 diamonds .. 3 spades) from the ace up to rank.
  void Foundation(int suit, int rank);
  void FreeCell(int cell, const std::string& card);
  // One card per column on columns first..7 that fits nowhere, so none of them is empty.
  void FillColumns(int first);
  // The table's own dimming pass, as it runs a moment after every attach.
  void Relock();
  // Every lock cleared, as the table leaves them between a press and its next dimming pass.
  void UnlockAll();

  table::CardItem& Card(const std::string& name) const;
  table::CardItem& Slot(int holderId) const;
  // What the card lies on.
  int ParentOf(const std::string& name) const;

  static int FoundationId(int suit) { return -101 - suit; }
  static int ColumnId(int column) { return -105 - column; }
  static constexpr int kFreeCells[4] = {-200, -201, -203, -204};

  platform::Random random{1234};
  table::SolitaireStageViewHelperClass* view = nullptr;
  HUDHintRecorder hud;
  std::unique_ptr<SolitaireEngine::Solitaire> engine;

 private:
  void Put(const std::string& name, table::CardItem& target);
};

}  // namespace rules_test
