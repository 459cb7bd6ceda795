#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/DrawList.h"

namespace platform {

class SpriteRegistry;

// A fingerprint of what a paint list shows: every item's drawable, place, size, colour and
// content (sprite and its revision, text and its style, corner radius and outline). Two lists
// with the same signature paint the same picture, so a host need not paint the second.
std::uint64_t DrawSignature(const std::vector<DrawItem>& items, const SpriteRegistry& sprites);
// The same for one item alone: two frames' items with the same signature look the same.
std::uint64_t DrawItemSignature(const DrawItem& item, const SpriteRegistry& sprites);

}  // namespace platform
