/*
 * Keeps a window rectangle as four integers in the preference store and turns a stored one into
 * one that fits the present displays. Load returns the values unchecked, so they must go through
 * Fit before a window is made from them.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

#include "platform/PrefStore.h"

namespace platform {
namespace {

// The overlap of two rectangles along one axis; 64-bit, as stored values may be anything.
std::int64_t Overlap(std::int64_t a, std::int64_t aSize, std::int64_t b, std::int64_t bSize) {
  // The spans 0 to 800 and 700 to 1700 share 100; separate spans give a negative difference, which
  // becomes 0.
  return std::max<std::int64_t>(0, std::min(a + aSize, b + bSize) - std::max(a, b));
}

int Clamp(std::int64_t value, std::int64_t low, std::int64_t high) {
  // std::clamp is undefined when low is above high, so high is raised to low first.
  return static_cast<int>(std::clamp(value, low, std::max(low, high)));
}

}  // namespace

std::optional<ScreenRect> WindowPlacement::Load(const IPrefStore& store) {
  for (const char* key : {kX, kY, kWidth, kHeight}) {
    if (!store.HasKey(key)) return std::nullopt;
  }
  return ScreenRect{store.GetInt(kX), store.GetInt(kY), store.GetInt(kWidth), store.GetInt(kHeight)};
}

void WindowPlacement::Save(IPrefStore& store, ScreenRect window) {
  store.Atomically([&] {
    store.SetInt(kX, window.x);
    store.SetInt(kY, window.y);
    store.SetInt(kWidth, window.width);
    store.SetInt(kHeight, window.height);
  });
}

std::optional<ScreenRect> WindowPlacement::Fit(const std::optional<ScreenRect>& stored,
                                               const std::vector<ScreenRect>& displays) {
  if (!stored) return std::nullopt;
  const ScreenRect& w = *stored;
  if (w.width < kMinSide || w.height < kMinSide || w.width > kMaxSide || w.height > kMaxSide) return std::nullopt;
  const ScreenRect* best = nullptr;
  std::int64_t bestArea = 0;
  for (const ScreenRect& d : displays) {
    if (d.width <= 0 || d.height <= 0) continue;
    const std::int64_t across = Overlap(w.x, w.width, d.x, d.width);
    const std::int64_t down = Overlap(w.y, w.height, d.y, d.height);
    // Only a larger area replaces the best one, so on a tie the earlier display wins.
    if (across < kMinVisible || down < kMinVisible || across * down <= bestArea) continue;
    best = &d;
    bestArea = across * down;
  }
  if (best == nullptr) return std::nullopt;
  const ScreenRect& d = *best;
  ScreenRect fitted;
  fitted.width = std::min(w.width, d.width);
  fitted.height = std::min(w.height, d.height);
  // An 800 wide window at 1500 on a display from 0 to 1920 moves to 1120. The 64-bit sum can't
  // overflow.
  fitted.x = Clamp(w.x, d.x, static_cast<std::int64_t>(d.x) + d.width - fitted.width);
  fitted.y = Clamp(w.y, d.y, static_cast<std::int64_t>(d.y) + d.height - fitted.height);
  return fitted;
}

}  // namespace platform
