#pragma once

namespace platform {
class Text;
}

namespace ui {

// The five values of one difficulty slot on the statistics window.
struct StatsGroup {
  platform::Text* GamesPlayed = nullptr;
  platform::Text* GamesWon = nullptr;
  platform::Text* WinRate = nullptr;
  platform::Text* ShortestTime = nullptr;
  platform::Text* Moves = nullptr;
};

}  // namespace ui
