#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "control/GameRecord.h"
#include "control/HistoryQuery.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace platform {
class Node;
class Text;
class World;
}  // namespace platform

namespace ui {

class ScrollList;
class UiButton;

// The history page of the statistics window: the finished games newest first (filtered by
// result), the bests of the selected game's deal, and a chart of the time and moves of the last
// won games. Lives on the window node, so a turn of the window keeps what it shows; the games
// are read from the store once, when the page first opens.
class HistoryPage : public platform::Component {
 public:
  static constexpr std::array<control::HistoryFilter, 4> kFilters{
      control::HistoryFilter::All, control::HistoryFilter::Won, control::HistoryFilter::Lost,
      control::HistoryFilter::Solved};

  // What the page's buttons do besides its own work.
  struct Actions {
    std::function<void()> toFigures;
    std::function<void()> close;
  };
  // The page on the window's panel (its size and orientation), with the buttons at its foot;
  // Replay shows only when the game can replay a finished game.
  void Build(platform::Node& panel, platform::World& world, platform::Vec2 size, bool landscape, const Actions& actions);
  // Reads the games from the store again.
  void Load();

  void SetFilter(control::HistoryFilter filter);
  control::HistoryFilter Filter() const { return filter_; }
  // The games of the list as it is filtered, newest first.
  const std::vector<std::size_t>& Shown() const { return shown_; }
  const std::vector<control::GameRecord>& Games() const { return games_; }
  // The selected game, if any.
  const control::GameRecord* Selected() const;
  // Replays the selected game, when there is one and the window services can.
  void ReplaySelected();

  // Set by the window: plays a finished game again on the table; empty: no replay button.
  std::function<void(const control::GameRecord&)> replay;
  // Whether the keys are this page's (its window faces the player).
  std::function<bool()> hasKeys;

  // Words for a game and its figures, as the page writes them (in English; the labels translate).
  static std::string DealText(const control::GameRecord& game);
  static std::string ResultText(const control::GameRecord& game);

 private:
  struct RowLabels {
    platform::Node* back = nullptr;
    std::array<platform::Text*, 4> cells{};
  };
  void BuildList(platform::Node& panel, platform::Vec2 center, float width, int rows);
  void BuildBests(platform::Node& panel, platform::Vec2 center, platform::Vec2 size);
  void BuildChart(platform::Node& panel, platform::Vec2 center, platform::Vec2 size);
  void ShowRow(int slot, int item, bool selected);
  void ShowBests();
  void ShowScrollBar(int first, int items, int rows);
  void Refresh();

  bool loaded_ = false;
  std::vector<control::GameRecord> games_;
  control::HistoryFilter filter_ = control::HistoryFilter::All;
  std::vector<std::size_t> shown_;
  int first_ = 0;
  int selected_ = 0;

  // The view of now, remade by every Build.
  ScrollList* list_ = nullptr;
  std::vector<RowLabels> rows_;
  std::array<platform::Node*, kFilters.size()> filterPills_{};
  platform::Text* bestsTitle_ = nullptr;
  platform::Text* losingMove_ = nullptr;
  std::array<platform::Text*, 5> bestValues_{};
  platform::Text* empty_ = nullptr;
  platform::Node* scrollThumb_ = nullptr;
  float trackHeight_ = 0.0f;
  float trackTop_ = 0.0f;
  UiButton* replayButton_ = nullptr;
};

}  // namespace ui
