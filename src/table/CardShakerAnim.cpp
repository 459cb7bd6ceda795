/*
 * Sways a node sideways for a moment while its card and those lying on it are highlighted. Shake
 * arms the timer and Update moves the node until time runs out, then restores it.
 */
#include "table/CardShakerAnim.h"

#include <cmath>

#include "platform/scene/Node.h"
#include "table/CardItem.h"
#include "table/SimpleEffectAbstract.h"

namespace table {
namespace {

void Highlight(CardItem* card, bool on) {
  for (CardItem* c = card; c != nullptr; c = c->childCard()) {
    if (!c->highlightEffect) continue;
    if (on) {
      c->highlightEffect->start();
    } else {
      c->highlightEffect->stop();
    }
  }
}

}  // namespace

void CardShakerAnim::Shake() {
  platform::Node& node = GetNode();
  if (shake) {
    // A repeated shake starts from the saved origin; reading the current position would store a
    // swayed one as home.
    node.SetLocalPosition(originOffset.x, originOffset.y);
  } else {
    originOffset = node.LocalPosition().XY();
  }
  shake = true;
  timer = 0.0f;
  Highlight(card, true);
}

void CardShakerAnim::Update() {
  if (!shake) return;
  const double clock = GetTime().time;
  GetNode().SetLocalPosition(originOffset.x + amount * static_cast<float>(std::sin(clock * speed)), originOffset.y);
  timer += static_cast<float>(GetTime().deltaTime);
  if (timer <= time) return;
  shake = false;
  timer = 0.0f;
  GetNode().SetLocalPosition(originOffset.x, originOffset.y);
  Highlight(card, false);
  // Releases the card only once it is back in place.
  if (card) card->isMoving = false;
}

}  // namespace table
