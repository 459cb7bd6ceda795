#pragma once

#include <string>

#include "platform/scene/SpriteRegistry.h"
#include "storage/CardFaceGroup.h"

namespace tools {

// Card faces are 250 x 350 (the 5:7 of a playing card).
inline constexpr float kCardWidth = 250.0f;
inline constexpr float kCardHeight = 350.0f;

// Draws the sprites one face set names (blank, suit pictures, rank pictures) into the registry.
void RegisterFaceSet(platform::SpriteRegistry& sprites, const storage::CardFaceGroup& group);

// The whole face of one card (suit code 0 to 3, rank0 0 for the ace to 12 for the king), built
// from the set's registered sprites: blank, corner index (rank and small suit) and, but on a
// court, the large suit picture inset by the set's offsets.
platform::VectorSprite ComposeCardFace(const platform::SpriteRegistry& sprites, const storage::CardFaceGroup& group, int suit,
                                       int rank0);

// Whether the set shows a court's portrait on that rank instead of the large suit.
bool IsCourt(const storage::CardFaceGroup& group, int rank0);
// The portraits' own size, and where a face of the set shows one: below the corner index, most
// of the card.
inline constexpr platform::Vec2 kCourtSize{100.0f, 130.0f};
platform::Rect CourtBox(const storage::CardFaceGroup& group);

// "A", "2" ... "10", "J", "Q", "K".
std::string RankText(int rank0);

}  // namespace tools
