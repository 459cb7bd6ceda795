#pragma once

#include "platform/world/Behaviour.h"

namespace control {
class StageManager;
}
namespace table {
class SolitaireStageViewHelperClass;
}
namespace ui {
class HUDController;
}

namespace app {

// Writes one log line each time a new deal has landed and the table has come to rest (the deal
// and any resumed moves played out, the HUD taking input again): the moment a player, or a test
// driving the window, can start playing.
class TableRestLog : public platform::Behaviour {
 public:
  static constexpr double kRestSeconds = 0.3;

  TableRestLog(const control::StageManager& stage, const table::SolitaireStageViewHelperClass& view,
               const ui::HUDController& hud)
      : stage_(stage), view_(view), hud_(hud) {}

  void Update() override;

 private:
  bool AtRest() const;

  const control::StageManager& stage_;
  const table::SolitaireStageViewHelperClass& view_;
  const ui::HUDController& hud_;
  const void* lastDeal_ = nullptr;
  bool reported_ = true;
  double restFor_ = 0.0;
};

}  // namespace app
