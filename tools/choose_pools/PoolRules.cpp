/*
 * Holds the fixed ends of the pools, in the order they appear there.
 */
#include "PoolRules.h"

namespace choose_pools {

// Must stay ascending: the chooser starts its search just after the last number here.
const std::vector<int> FixedMembers::hardFirst{169, 178, 285, 454, 575, 598};
const std::vector<int> FixedMembers::hardLast{63499, 63697, 63833, 63893};
const std::vector<int> FixedMembers::extraEasyFirst{25904, 5152, 11987, 13464, 9998, 62090};
const std::vector<int> FixedMembers::extraEasyLast{51232, 62799, 24176, 34898};
const std::vector<int> FixedMembers::easyFirst{164, 892, 1012, 1081, 1150, 1529};
const std::vector<int> FixedMembers::easyLast{31185, 31316};

}  // namespace choose_pools
