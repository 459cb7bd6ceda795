#pragma once

namespace table {

// Where the table reports that the player is doing something, so the frame-rate governor keeps
// the game at full speed; the application shell supplies it.
class IUserActivity {
 public:
  virtual ~IUserActivity() = default;
  // Activity now, with the full rate kept for bonusSeconds more.
  virtual void TrackedAction(float bonusSeconds) = 0;
};

}  // namespace table
