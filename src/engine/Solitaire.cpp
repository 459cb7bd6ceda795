#include "engine/Solitaire.h"

namespace SolitaireEngine {

Solitaire::Solitaire(std::vector<Card> deck, std::optional<std::vector<ContractCommand>> solutionCommands,
                     ITableView* table)
    : data(std::move(deck), table), logic(data, table), solutionCommands(std::move(solutionCommands)) {}

int Solitaire::ShouldOpenDownCard(int id) const {
  const int parent = data.IdAnalizator(id).parentId;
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

}  // namespace SolitaireEngine
