#pragma once

#include "engine/Card.h"

namespace SolitaireEngine {

// The answer of an id lookup. A lookup that finds nothing keeps these defaults.
struct IdResult {
  int id = -1;
  bool isFind = false;
  bool isBase = false;
  bool isInThronBase = false;
  bool isInCommunityBase = false;  // a column base, or a free-cell base
  bool isCard = false;
  bool isInDeck = false;
  bool isInThron = false;
  bool isInCommunity = false;
  // A snapshot of the card found; the store changes only through its own operations.
  Card card{-1, -1, -1};
  int conteinerIndex = -1;  // container index, or the free-cell number for a free-cell base
  int elementIndex = -1;    // 0 = bottom of the container
  bool isFirst = false;
  bool isLast = false;
  int parentId = -1;  // the card below, or the container's holder id for the bottom card
};

}  // namespace SolitaireEngine
