#pragma once

#include <string>

#include "storage/CardFaceGroup.h"

namespace tools {

// The court cards' portraits (court 0 the jack, 1 the queen, 2 the king) as SVG content for a
// 100 x 130 box: a framed double-headed figure, the bust drawn in the upper half and turned half
// a circle into the lower one, as on a printed deck. The set's court style picks the palette:
// "ink" draws in tones of the suit's own ink, "bold" in strong flat colours with heavy lines, any
// other the traditional red, blue and gold.
std::string CourtPortrait(const storage::CardFaceGroup& group, int suit, int court);

// Where the portrait's small suit mark goes in its upper half (the lower one is turned with the
// figure): beside the head, on the side the figure holds nothing.
platform::Rect CourtPipBox(int court);

}  // namespace tools
