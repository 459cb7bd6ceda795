/*
 * Picks the orientation for a stored number; on a tablet a number outside 0 to 2 leaves the
 * current one unchanged.
 */
#include "storage/OrientationType.h"

namespace storage {

OrientationType OrientationOnLoad(OrientationType current, int stored, bool isTablet) {
  if (!isTablet) return OrientationType::Portrait;
  switch (stored) {
    case 0: return OrientationType::Auto;
    case 1: return OrientationType::Portrait;
    case 2: return OrientationType::LandSpace;
    default: return current;
  }
}

}  // namespace storage
