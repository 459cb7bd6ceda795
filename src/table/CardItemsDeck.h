#pragma once

#include <string>

#include "platform/world/Behaviour.h"

namespace platform {
class Image;
}

namespace table {

class CardItem;
class ICardActions;

// The two deck containers: the face-down deck every card starts in, and the face-up deck that a
// FreeCell deal leaves empty.
class CardItemsDeck : public platform::Behaviour {
 public:
  static CardItemsDeck* instance;

  CardItem* deckHiddenContainer = nullptr;
  CardItem* deckOpenedContainer = nullptr;
  std::string sprire_refresh;
  std::string sprire_lock;
  platform::Image* deckImage = nullptr;
  ICardActions* manager = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace table
