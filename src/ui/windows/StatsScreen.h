#pragma once

#include <array>

#include "platform/world/Behaviour.h"
#include "ui/windows/StatsGroup.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace ui {

class WindowLayout;

// The statistics window: the games, wins, win rate, shortest time and fewest moves of every
// difficulty, the crowns and trophies of the daily challenges, and the reset.
class StatsScreen : public platform::Behaviour {
 public:
  // The figures of every difficulty, or the history of the finished games.
  enum class Page { Figures, History };

  static constexpr int COUNT_GAME_TYPE = 3;
  // A month with more crowns than this earns a trophy.
  static constexpr int kCrownsForTrophy = 9;

  std::array<StatsGroup, COUNT_GAME_TYPE> statsGroups{};
  platform::Text* textCrowns = nullptr;
  platform::Text* textTropy = nullptr;
  int crowns = 0;
  int tropy = 0;

  // Recomputes the win rates and shows every value.
  void Init();
  // Asks whether to delete every statistic.
  void OnResetStats();
  void OnBack();

  // Turns the window to a page (built again for it).
  void ShowPage(Page page);
  Page CurrentPage() const { return page_; }

  // The crowns and trophies of every month from the calendar's start year to today's month.
  void CountCrowns();

  static void BuildTemplate(platform::Node& window);

 private:
  // The window's panel for the canvas of now, its figures bound to the screen.
  static void BuildView(platform::Node& window, StatsScreen& screen);
  static void BuildHistory(platform::Node& window, StatsScreen& screen);

  Page page_ = Page::Figures;
  WindowLayout* layout_ = nullptr;
};

}  // namespace ui
