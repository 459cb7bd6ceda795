/*
 * Places ids within the store and works out how much of a stored solution is still to be played.
 * The place queries rest on the store's id lookup, whose default result answers false for an
 * unknown id. The solution query replays the steps on a copy and compares it with the store after
 * each one.
 */
#include "engine/Solitaire.h"

namespace SolitaireEngine {

namespace {

// Face state and order of every store card; the moved flags record payments, not places.
bool SamePlaces(const Data& a, const Data& b) {
  // The equal sizes checked first let one index serve both containers.
  for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
    const auto& left = a.Holder()[static_cast<std::size_t>(c)].element;
    const auto& right = b.Holder()[static_cast<std::size_t>(c)].element;
    if (left.size() != right.size()) return false;
    for (std::size_t e = 0; e < left.size(); ++e) {
      if (left[e].id != right[e].id || left[e].isOpened != right[e].isOpened) return false;
    }
  }
  return true;
}

void PlayStep(Data& data, const ContractCommand& step) {
  switch (step.action) {
    case State::Move:
      data.Move(step.idFrom, step.idTo);
      break;
    case State::TurnCard:
      data.TurnCard(step.idFrom);
      break;
    // The cases fall through on purpose, each adding one shift: three for the first, two for the
    // next, one for the last.
    case State::ShiftDeckThird:
      data.ShiftDeck();
      [[fallthrough]];
    case State::ShiftDeckTwice:
      data.ShiftDeck();
      [[fallthrough]];
    case State::ShiftDeckOnece:
      data.ShiftDeck();
      break;
    case State::ReverseDeck:
      data.ReverseDeck(false);  // the stock goes back face down, as the deck-turn command does
      break;
    case State::Nothing:
      break;
  }
}

}  // namespace

// The rules keep a link to the store, so data must stay declared before logic in the class.
Solitaire::Solitaire(std::vector<Card> deck, std::optional<std::vector<ContractCommand>> solutionCommands,
                     ITableView* table)
    : data(std::move(deck), table), logic(data, table), solutionCommands(std::move(solutionCommands)) {}

int Solitaire::ShouldOpenDownCard(int id) const {
  const int parent = data.IdAnalizator(id).parentId;
  // The parent may be a column slot or -1; neither is a card, so the test below then yields
  // NULL_CARD.
  const IdResult below = data.IdAnalizator(parent);
  if (below.isFind && below.isCard && below.isInCommunity && !below.card.isOpened) return parent;
  return Data::NULL_CARD;
}

bool Solitaire::IsIdInThronOrThronBase(int id) const {
  const IdResult result = data.IdAnalizator(id);
  return result.isInThron || result.isInThronBase;
}

bool Solitaire::IsIdInCommunityOrCommunityBase(int id) const {
  const IdResult result = data.IdAnalizator(id);
  return result.isInCommunity || result.isInCommunityBase;
}

std::vector<ContractCommand> Solitaire::GetCurrentSolution() const {
  if (!solutionCommands) return {};
  const auto& steps = *solutionCommands;
  Data replay = data;
  replay.Restart();
  // The bound includes the size so that the state after the last step is compared too. With 3
  // steps, a match at k = 3 returns an empty list.
  for (std::size_t k = 0; k <= steps.size(); ++k) {
    if (SamePlaces(replay, data)) return {steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end()};
    if (k < steps.size()) PlayStep(replay, steps[k]);
  }
  return {};
}

}  // namespace SolitaireEngine
