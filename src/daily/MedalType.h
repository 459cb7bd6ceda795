#pragma once

namespace daily {

// A month's medal level; stored as its int value.
enum class MedalType : int { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

}  // namespace daily
