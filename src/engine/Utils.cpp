/*
 * Seeds the generator; without a given seed, one non-negative shared draw supplies it.
 */
#include "engine/Utils.h"

#include <limits>

namespace SolitaireEngine {

Utils::Utils()
    : random_(static_cast<std::uint64_t>(platform::Random::Shared().Range(0, std::numeric_limits<int>::max()))) {}

Utils::Utils(std::uint64_t seed) : random_(seed) {}

}  // namespace SolitaireEngine
