/*
 * Fills recorded, not moves, from a stored game; the parser's error text is left unread.
 */
#include "control/replay/ReplayScript.h"

namespace control {

ReplayScript ReplayScript::Of(const GameRecord& game) {
  ReplayScript script;
  script.deal = game.deal;
  script.daily = game.daily;
  std::string error;
  script.recorded = table::DataCardResume::ParsePrefix(game.moveList, error);
  return script;
}

}  // namespace control
