#pragma once

namespace storage {

enum class OrientationType { Auto = 0, Portrait = 1, LandSpace = 2 };

// The orientation the model takes from a stored value. Only a tablet keeps what was stored (and
// then only a known value); every other device plays in portrait.
OrientationType OrientationOnLoad(OrientationType current, int stored, bool isTablet);

// The first-start orientation.
inline OrientationType DefaultOrientation(bool isTablet) {
  return isTablet ? OrientationType::Auto : OrientationType::Portrait;
}

}  // namespace storage
