#pragma once

#include <string>
#include <vector>

#include "shell/VekoGameManager.h"

namespace game {

// The loading screen's tips; the come-back reminders show them too. The blank that starts the
// eighth is part of the text.
inline std::vector<std::string> LoadingTips() { return shell::VekoGameManager::kTips; }

}  // namespace game
