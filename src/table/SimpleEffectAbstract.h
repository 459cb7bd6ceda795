#pragma once

#include "platform/world/Behaviour.h"

namespace table {

// A visual effect living on its own node: start shows the node, stop hides it.
class SimpleEffectAbstract : public platform::Behaviour {
 public:
  virtual void start();
  virtual void stop();
  bool IsShown() const;
};

// The selection highlight of a card.
class HightlightEffect : public SimpleEffectAbstract {};

}  // namespace table
