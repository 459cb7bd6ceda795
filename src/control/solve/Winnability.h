#pragma once

namespace control {

// What the game knows of whether the position on the table can still be won.
enum class Winnability {
  Checking,    // a check is running
  Winnable,    // the solver found a win from here
  Lost,        // no win: every reachable position was searched
  LostByMove,  // Lost, and the player's last move lost a position that was winnable
  Unknown,     // the check gave up at its work limit
};

}  // namespace control
