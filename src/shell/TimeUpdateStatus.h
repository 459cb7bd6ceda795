#pragma once

namespace shell {

// Whether the trusted clock has a game-start time to count from.
enum class TimeUpdateStatus { Pending = 0, Success = 1, Failed = -1 };

}  // namespace shell
