/*
 * Pins down what GetCurrentSolution returns as play goes on: the tail of the stored solution that
 * begins at the current position, or an empty list when the position is not on the solution's
 * path. Each case holds moves to play on a fresh engine and the tail expected afterwards, and one
 * parameterized test runs them all. A separate test covers an engine with no list and one with an
 * empty list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/FreeCellDeals.h"
#include "engine/Solitaire.h"

namespace SolitaireEngine {
namespace {

// Must stay defined ahead of kSolution, which reads it through DealId while the file's constants
// are being initialized in order.
const std::vector<Card> kDeal = FreeCellDeals::GetDeal(1);

// Takes a position in the deal, counted from 0, and gives the id of the card there.
int DealId(int k) { return kDeal[static_cast<std::size_t>(k)].id; }

// A solution in the store's move language, every kind of step once. Deal card 5 tops the
// third column above 4; 28 and 29 are the first two stock cards.
const std::vector<ContractCommand> kSolution{
    ContractCommand(State::Move, DealId(5), -101),
    ContractCommand(State::TurnCard, DealId(4)),
    ContractCommand(State::ShiftDeckTwice),
    ContractCommand(State::Nothing),
    ContractCommand(State::ReverseDeck),
    ContractCommand(State::ShiftDeckThird),
    ContractCommand(State::Move, DealId(0), DealId(4)),
};

// The steps left once the first ones are done: From(0) is all seven, From(5) the last two, the
// triple shift and the final move.
std::vector<ContractCommand> From(std::size_t step) {
  return {kSolution.begin() + static_cast<std::ptrdiff_t>(step), kSolution.end()};
}

struct Case {
  std::string what;
  std::function<void(Solitaire&)> play;
  std::vector<ContractCommand> ahead;
};

class CurrentSolution : public testing::TestWithParam<Case> {};

TEST_P(CurrentSolution, IsWhatRemainsFromTheStorePosition) {
  Solitaire engine{kDeal, kSolution};
  GetParam().play(engine);
  EXPECT_EQ(engine.GetCurrentSolution(), GetParam().ahead);
  ASSERT_TRUE(engine.GetSolution().has_value());
  EXPECT_EQ(*engine.GetSolution(), kSolution);  // asking changes neither the list nor the store
}

INSTANTIATE_TEST_SUITE_P(
    Positions, CurrentSolution,
    testing::Values(
        Case{"at the deal", [](Solitaire&) {}, From(0)},
        Case{"after the first move", [](Solitaire& e) { e.Move(DealId(5), -101); }, From(1)},
        Case{"after the turn, with the card paid",
             [](Solitaire& e) {
               e.Move(DealId(5), -101);
               // Marking the card as paid must not stop the position from matching; the tail is
               // the same as it would be without the mark.
               e.SetThronCardMove(DealId(5), true);
               e.TurnCard(DealId(4));
             },
             From(2)},
        Case{"after two shifts: the empty step changes nothing, so the earlier index answers",
             [](Solitaire& e) {
               // The position now fits both index 3 and index 4, because the Nothing step between
               // them alters no card. The lower one wins, so Nothing is still at the head of the
               // tail.
               e.Move(DealId(5), -101);
               e.TurnCard(DealId(4));
               e.ShiftDeck();
               e.ShiftDeck();
             },
             From(3)},
        Case{"one shift where the solution shifts twice",
             [](Solitaire& e) {
               // ShiftDeckTwice is a single step, so a position halfway through it matches no
               // index and the answer is empty.
               e.Move(DealId(5), -101);
               e.TurnCard(DealId(4));
               e.ShiftDeck();
             },
             {}},
        Case{"after the stock is turned back face down",
             [](Solitaire& e) {
               e.Move(DealId(5), -101);
               e.TurnCard(DealId(4));
               e.ShiftDeck();
               e.ShiftDeck();
               e.ReverseDeck(false);
             },
             From(5)},
        Case{"at the end",
             [](Solitaire& e) {
               e.Move(DealId(5), -101);
               e.TurnCard(DealId(4));
               // Two shifts play ShiftDeckTwice and the three further down play ShiftDeckThird.
               // With all seven steps done the tail is empty, the same answer as off the path.
               for (int n = 0; n < 2; ++n) e.ShiftDeck();
               e.ReverseDeck(false);
               for (int n = 0; n < 3; ++n) e.ShiftDeck();
               e.Move(DealId(0), DealId(4));
             },
             {}},
        Case{"off the path", [](Solitaire& e) { e.Move(DealId(5), -102); }, {}},
        Case{"back on the path after an undo",
             [](Solitaire& e) {
               // The second move puts card 5 back on card 4, where the deal had it. The whole
               // solution is ahead again, so the match goes by position and not by the number of
               // moves made.
               e.Move(DealId(5), -102);
               e.Move(DealId(5), DealId(4));
             },
             From(0)}),
    [](const testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

TEST(CurrentSolutionWithoutList, IsEmpty) {
  Solitaire engine{kDeal, std::nullopt};
  EXPECT_TRUE(engine.GetCurrentSolution().empty());
  Solitaire emptyList{kDeal, std::vector<ContractCommand>{}};
  EXPECT_TRUE(emptyList.GetCurrentSolution().empty());
}

}  // namespace
}  // namespace SolitaireEngine
