/*
 * Runs commands from CommandBuilder through CommandExecutor on deal 1 and checks the score they
 * leave in ManagerLogic. PayingManager joins the two sides: moves and arrival marks go to the
 * engine, points go to AddScore. Since the engine really changes, the builder sees what earlier
 * moves did, and a test can play, undo and replay one card. Each test calls InitScoring before its
 * first move.
 */
#include <vector>

#include "ControlFixture.h"
#include "control/IScoringHost.h"
#include "control/ManagerLogic.h"
#include "control/commands/CommandBuilder.h"
#include "control/commands/CommandExecutor.h"
#include "control/commands/IManagerBaseCommands.h"
#include "engine/FreeCellDeals.h"
#include "engine/Solitaire.h"
#include "table/IViewBaseCommands.h"

namespace control {
namespace {

class QuietHost : public IScoringHost {
 public:
  int Difficulty() const override { return 0; }
  bool HasHud() const override { return false; }
  void ShowScore(int) override {}
  void ShowMoves(int) override {}
  void ShowTime(int) override {}
  bool BlinkRandomHint() override { return false; }
};

// The table's side of the commands does nothing here: only the store and the score matter.
class StillTable : public table::IViewBaseCommands {
 public:
  void Init(int, int, const std::vector<int>&, const std::vector<int>&, const std::vector<SolitaireEngine::Card>&,
            const table::DealContract&) override {}
  void SetDealOverflow(std::vector<table::DealOverflow>) override {}
  void Restart(const std::vector<int>&, std::function<void()>) override {}
  void MoveCard(int, int, bool, bool) override {}
  void TurnCard(int) override {}
  void ShakeCard(int) override {}
  void BlinkCard(int) override {}
  void UnblinkAll() override {}
  int ShiftDeck(bool) override { return 0; }
  void TurnDeck(bool) override {}
};

// The controller's command side as it pays: store changes to the engine, points to the scoring.
class PayingManager : public IManagerBaseCommands {
 public:
  // Keeps references only, so the engine and the scoring must outlive it.
  PayingManager(SolitaireEngine::Solitaire& engine, ManagerLogic& logic) : engine_(engine), logic_(logic) {}
  void Move(int idFrom, int idTo) override { engine_.Move(idFrom, idTo); }
  void TurnCard(int id) override { engine_.TurnCard(id); }
  void ShiftDeck() override {}
  void UndoShiftDeck() override {}
  void ReverseDeck(bool) override {}
  void Score(int score) override { logic_.AddScore(score); }
  void SetThronCardMove(int id, bool isMoved) override { engine_.SetThronCardMove(id, isMoved); }
  void SetCommunityCardMove(int id, bool isMoved) override { engine_.SetCommunityCardMove(id, isMoved); }

 private:
  SolitaireEngine::Solitaire& engine_;
  ManagerLogic& logic_;
};

class ScoringThroughCommandsTest : public ControlFixture {
 protected:
  // Deal 1: card k of the deal lies on column k mod 8, so the last eight are the column tops.
  int TopOfColumn(int column) const { return deal[static_cast<std::size_t>(48 + column)].id; }

  // The card's present parent is read from the engine when the command is built, so each move has
  // to be executed before the next one is made.
  void Play(int card, int target) {
    executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(card, target, engine.GetParentID(card), false, false),
                     true);
  }

  // The order of these members matters, because C++ builds them as declared: engine needs deal,
  // manager needs engine and logic, and builder needs engine, manager and table.
  std::vector<SolitaireEngine::Card> deal = SolitaireEngine::FreeCellDeals::GetDeal(1);
  SolitaireEngine::Solitaire engine{deal, std::nullopt};
  QuietHost host;
  ManagerLogic logic{host, Settings(), stats};
  PayingManager manager{engine, logic};
  StillTable table;
  CommandBuilder builder{engine, manager, table, nullptr};
  CommandExecutor executor;
};

TEST_F(ScoringThroughCommandsTest, FoundationArrivalPaysTenAgainAfterItsUndo) {
  logic.InitScoring();
  const int card = TopOfColumn(0);
  Play(card, -101);
  EXPECT_EQ(logic.score, 10);
  // The undo has to take back the arrival mark as well as the 10 points, or playing the card again
  // would pay nothing.
  executor.Unexecute();
  EXPECT_EQ(logic.score, 0);
  Play(card, -101);
  EXPECT_EQ(logic.score, 10);
}

TEST_F(ScoringThroughCommandsTest, ColumnArrivalPaysFiveOnlyOnce) {
  logic.InitScoring();
  const int card = TopOfColumn(0);
  Play(card, -105);
  EXPECT_EQ(logic.score, 5);
  // Moving on to another column and back pays nothing more. The foundation arrival is tracked
  // apart from the column one, so it still adds 10 to the 5.
  Play(card, -106);
  Play(card, -105);
  EXPECT_EQ(logic.score, 5);
  // Its first foundation arrival still pays.
  Play(card, -101);
  EXPECT_EQ(logic.score, 15);
}

TEST_F(ScoringThroughCommandsTest, UndoAfterDecayIsFlooredAtZero) {
  logic.InitScoring();
  Play(TopOfColumn(0), -101);
  for (int i = 0; i < 60; ++i) logic.IncreaseTimers(0.5f);  // two decays: 10 - 4
  ASSERT_EQ(logic.score, 6);
  // Taking back the full 10 from 6 would give -4, so the floor holds the score at 0.
  executor.Unexecute();
  EXPECT_EQ(logic.score, 0);
}

}  // namespace
}  // namespace control
