#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Card.h"
#include "engine/FreeCellDeals.h"
#include "platform/MemoryPrefStore.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/Sound.h"
#include "storage/audio/IAudioOut.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "support/FreshProcess.h"
#include "table/CardItem.h"
#include "table/SimpleEffectAbstract.h"
#include "table/CardItemsDeck.h"
#include "table/IHUDActions.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableScene.h"
#include "support/OutputPath.h"

namespace table::testing {

// Counts the clips the sound player sends out.
class RecordingAudio : public storage::IAudioOut {
 public:
  void Play(const std::string& clipName) override { played.push_back(clipName); }
  void Stop() override {}
  std::vector<std::string> played;
};

// Records the one HUD action the table asks for.
class RecordingHUDActions : public IHUDActions {
 public:
  void OnBackToMenuPressed() override {}
  void OnShowManualPressed() override {}
  void OnOptionsPressed() override {}
  void OnNewGamePressed() override { ++newGames; }
  void OnRestartPressed() override {}
  void OnDailyChallengePressed() override {}
  void OnStatisticPressed() override {}
  void OnHintsPressed() override {}
  void OnUndoPressed() override {}
  void OnRedoPressed() override {}
  void OnNoUsefulHintsPressed() override {}
  void OnExitSolution() override {}
  void OnOtherGamesPressed() override {}
  int newGames = 0;
};

// The real table view in a headless world on the virtual clock.
class TableFixture : public ::testing::Test {
 protected:
  static constexpr int kDeck = -100;

  void SetUp() override {
    storage::PlayerPrefAPI::UseStore(&prefs);
    storage::Sound::instance().SetOutput(&audio);
    world = std::make_unique<platform::World>();
    world->SetScreenSize(720, 1280);
    view = &TableScene::Build(world->Root());
    view->managerHUD = &hudActions;
  }

  void TearDown() override {
    storage::Sound::instance().SetOutput(nullptr);
    world.reset();
  }

  static DealContract StandardContract() {
    DealContract contract(7, std::vector<std::string>(8, "1"));
    contract[6][4] = " ";
    contract[6][5] = " ";
    contract[6][6] = "";
    contract[6][7] = "";
    return contract;
  }

  // Builds the table on these cards (in deal order), shows the free cells and lets the deal and
  // the first dimming pass finish.
  void Deal(const std::vector<SolitaireEngine::Card>& cards, bool settle = true) {
    view->Init(-1, kDeck, {-101, -102, -103, -104}, {-105, -106, -107, -108, -109, -110, -111, -112}, cards,
               StandardContract());
    view->VisibleSlotFreeCell();
    if (settle) world->Advance(4.0);
  }
  void Deal(int seed, bool settle = true) { Deal(SolitaireEngine::FreeCellDeals::GetDeal(seed), settle); }

  CardItem* Card(int id) const { return view->getCardById(id); }
  CardItem* Column(int i) const { return view->tableuStacks[static_cast<std::size_t>(i)]; }
  CardItem* FreeCell(int i) const { return view->freeCellStacks[static_cast<std::size_t>(i)]; }
  CardItem* Top(int column) const { return Column(column)->getChildestCard(); }
  std::vector<CardItem*> ColumnCards(int column) const { return Column(column)->getChildCardsList(); }

  // Puts a card (with whatever lies on it) somewhere at once, without asking the rules.
  void Place(CardItem* card, CardItem* onto) { view->MoveCard(card, onto, false, false, {}); }
  // Empties a column by stacking its whole pile onto another column's top card.
  void EmptyColumnOnto(int column, int onto) { Place(Column(column)->childCard(), Top(onto)); }

  test_support::FreshProcess fresh;
  platform::MemoryPrefStore prefs;
  std::unique_ptr<platform::World> world;
  SolitaireStageViewHelperClass* view = nullptr;
  RecordingAudio audio;
  RecordingHUDActions hudActions;
};

// A card id from suit code (0 diamonds, 1 hearts, 2 clubs, 3 spades) and rank.
inline int CardId(int suit, int rank) { return suit * 13 + rank; }

// 52 cards in deal order, with the given cards dealt first into column 0 (bottom to top; card k
// of the deal goes to column k mod 8), the rest in id order.
inline std::vector<SolitaireEngine::Card> DeckWithColumn0(const std::vector<int>& column0) {
  std::vector<int> order(52, 0);
  std::vector<bool> used(53, false);
  for (std::size_t i = 0; i < column0.size(); ++i) {
    order[i * 8] = column0[i];
    used[static_cast<std::size_t>(column0[i])] = true;
  }
  int next = 1;
  for (int& slot : order) {
    if (slot != 0) continue;
    while (used[static_cast<std::size_t>(next)]) ++next;
    slot = next;
    used[static_cast<std::size_t>(next)] = true;
  }
  std::vector<SolitaireEngine::Card> cards;
  for (int id : order) cards.emplace_back(id, (id - 1) % 13 + 1, (id - 1) / 13);
  return cards;
}

}  // namespace table::testing
