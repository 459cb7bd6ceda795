#pragma once

#include "platform/scene/Sprite.h"

namespace storage::art {

// Court-card pictures in a 100 x 130 box; court is 0 for the jack, 1 the queen, 2 the king.
// The portrait is drawn in full colour.
platform::VectorSprite CourtPortrait(int court);
// The traditional double-headed court: the figure in each half, the lower one turned about the
// centre.
platform::VectorSprite CourtDoubleHeaded(int court);
// A flat emblem in white and translucent white, meant to be tinted with the suit colour.
platform::VectorSprite CourtEmblem(int court);

}  // namespace storage::art
