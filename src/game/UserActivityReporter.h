#pragma once

#include "platform/world/Behaviour.h"
#include "table/IUserActivity.h"

namespace table {
class SolitaireStageViewHelperClass;
}

namespace game {

// Hands the table's, the HUD's and the windows' activity notices to the frame-rate governor,
// and reports activity itself on every frame a card is moving, so motions run at the full rate.
class UserActivityReporter : public platform::Behaviour, public table::IUserActivity {
 public:
  explicit UserActivityReporter(const table::SolitaireStageViewHelperClass& view) : view_(view) {}

  void TrackedAction(float bonusSeconds) override;
  void Update() override;

 private:
  const table::SolitaireStageViewHelperClass& view_;
};

}  // namespace game
