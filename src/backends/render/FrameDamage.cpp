#include "backends/render/FrameDamage.h"

#include <algorithm>

namespace backends {
namespace {

// Rects this close are painted as one: one clip and one pass over the items cost more than a
// strip of pixels painted twice.
constexpr int kJoinGap = 24;
constexpr int kMostRects = 8;

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w + kJoinGap && b.x <= a.x + a.w + kJoinGap && a.y <= b.y + b.h + kJoinGap &&
         b.y <= a.y + a.h + kJoinGap;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

std::vector<SDL_Rect> FrameDamage::Merge(std::vector<SDL_Rect> rects, int most) {
  bool joined = true;
  while (joined) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (!Near(rects[i], rects[j])) continue;
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        break;
      }
    }
  }
  if (static_cast<int>(rects.size()) > most) {
    SDL_Rect all = rects.front();
    for (const auto& r : rects) all = Union(all, r);
    return {all};
  }
  return rects;
}

std::vector<SDL_Rect> FrameDamage::Compare(std::vector<Item> frame, const SDL_Rect& bounds) {
  std::vector<SDL_Rect> damage;
  const auto add = [&](const SDL_Rect& r) {
    SDL_Rect clipped;
    if (SDL_IntersectRect(&r, &bounds, &clipped)) damage.push_back(clipped);
  };
  struct Was {
    std::size_t index;
    bool seen;
  };
  std::unordered_map<const void*, Was> before;
  before.reserve(last_.size());
  for (std::size_t i = 0; i < last_.size(); ++i) {
    // A drawable listed twice is not told apart: both places count as changed.
    if (!before.emplace(last_[i].key, Was{i, false}).second) {
      add(last_[i].pixels);
      add(last_[before[last_[i].key].index].pixels);
    }
  }
  std::size_t latest = 0;  // the furthest earlier index of the items kept so far, in order
  bool any = false;
  for (const Item& item : frame) {
    auto it = before.find(item.key);
    if (it == before.end() || it->second.seen) {
      add(item.pixels);
      continue;
    }
    it->second.seen = true;
    const Item& old = last_[it->second.index];
    if (old.signature != item.signature || !SDL_RectEquals(&old.pixels, &item.pixels)) {
      add(old.pixels);
      add(item.pixels);
    } else if (any && it->second.index < latest) {
      // Painted in another order among the items kept: where it overlaps them, it changed.
      add(item.pixels);
    }
    if (!any || it->second.index > latest) latest = it->second.index;
    any = true;
  }
  for (const auto& [key, was] : before) {
    if (!was.seen) add(last_[was.index].pixels);
  }
  last_ = std::move(frame);
  known_ = true;
  return damage.empty() ? damage : Merge(std::move(damage), kMostRects);
}

void FrameDamage::Painted(std::vector<Item> frame) {
  last_ = std::move(frame);
  known_ = true;
}

}  // namespace backends
