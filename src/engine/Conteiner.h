#pragma once

#include <vector>

#include "engine/Card.h"

namespace SolitaireEngine {

// One pile of the engine store: its holder id and its cards, bottom first. Holds its cards by
// value, so a copy of a Conteiner is a deep copy.
struct Conteiner {
  int id = -1;
  std::vector<Card> element;

  Conteiner() = default;
  Conteiner(int id, std::vector<Card> element) : id(id), element(std::move(element)) {}

  Conteiner Copy() const { return *this; }
  void SetElement(std::vector<Card> cards) { element = std::move(cards); }

  bool operator==(const Conteiner&) const = default;
};

}  // namespace SolitaireEngine
