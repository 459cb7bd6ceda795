#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "solver/GameText.h"

namespace cli {

// Reads a position, a game or a game's share code from FILE, or standard input for "-"; nullopt (with the reason on
// err, prefixed by command) when the file can't be read, is too large or is neither.
std::optional<solver::TextGame> ReadBoardFile(const std::string& path, const std::string& command, std::ostream& err);

}  // namespace cli
