#pragma once

#include <vector>

namespace choose_pools {

// The members the pools must begin and end with; the tool fills in the rest.
struct FixedMembers {
  static const std::vector<int> hardFirst;
  static const std::vector<int> hardLast;
  static const std::vector<int> extraEasyFirst;
  static const std::vector<int> extraEasyLast;
  static const std::vector<int> easyFirst;
  static const std::vector<int> easyLast;
};

constexpr int kHardSize = 419;
constexpr int kExtraEasySize = 128;
constexpr int kEasyAscendingSize = 69;

}  // namespace choose_pools
