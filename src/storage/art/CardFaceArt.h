#pragma once

#include <string>

#include "platform/scene/SpriteRegistry.h"
#include "storage/CardFaceGroup.h"

namespace storage::art {

// Card faces are 250 x 350 (the 5:7 of a playing card).
inline constexpr float kCardWidth = 250.0f;
inline constexpr float kCardHeight = 350.0f;

// Draws the sprites one face set names (blank, suit pictures, rank pictures, court pictures)
// into the registry.
void RegisterFaceSet(platform::SpriteRegistry& sprites, const CardFaceGroup& group);

// The whole face of one card (suit code 0 to 3, rank0 0 for the ace to 12 for the king), built
// from the set's registered sprites: blank, corner index (rank and small suit), the large suit
// picture inset by the set's offsets, or the court picture in its place.
platform::VectorSprite ComposeCardFace(const platform::SpriteRegistry& sprites, const CardFaceGroup& group, int suit,
                                       int rank0);

// "A", "2" ... "10", "J", "Q", "K".
std::string RankText(int rank0);

}  // namespace storage::art
