#pragma once

namespace control {

// The game controller as the settings window reaches it.
class IStageSettings {
public:
  virtual ~IStageSettings() = default;
  // Offers the auto-complete button when the table allows it now.
  virtual void ButtonAutoComplete() = 0;
  // Deals the game in play again from its start.
  virtual void GeneralRestartGame() = 0;
};

} // namespace control
