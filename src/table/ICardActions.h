#pragma once

#include <vector>

namespace table {

// Card gestures as the game controller receives them. Ids are card and holder ids; parent_id is
// what the card lay on before the gesture.
class ICardActions {
 public:
  virtual ~ICardActions() = default;
  virtual void OnClickCard(int id, int parent_id) = 0;
  virtual void OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id) = 0;
  virtual void OnClickDeck() = 0;
  virtual void OnTurnDeck() = 0;
  virtual void OnClickAnywhere() = 0;
};

}  // namespace table
