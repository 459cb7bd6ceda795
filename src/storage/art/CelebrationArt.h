#pragma once

#include <array>


namespace storage::art {

// The pictures of the win celebration's particles.
struct CelebrationArt {
  // The salute's burst pictures by suit code (0 diamonds, 1 hearts, 2 clubs, 3 spades).
  static constexpr std::array<const char*, 4> kSaluteSuits{"fx.salute.diamond", "fx.salute.heart", "fx.salute.club",
                                                           "fx.salute.spade"};
  static constexpr const char* kSparkle = "fx.sparkle";
};

}  // namespace storage::art
