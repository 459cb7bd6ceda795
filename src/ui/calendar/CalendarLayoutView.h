#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "daily/CalendarGrid.h"
#include "platform/world/Behaviour.h"
#include "ui/calendar/AbstractCalendarView.h"

namespace platform {
class Node;
class Text;
class World;
}  // namespace platform

namespace ui {

class CellView;

// The calendar as one laid-out panel: month title between two arrows, the weekday header, the
// 42 day cells and the progress bar with its three medal markers.
class CalendarLayoutView : public platform::Behaviour, public AbstractCalendarView {
 public:
  static constexpr int kCells = daily::CalendarGrid::kCells;
  // Where the bronze, silver and gold markers sit along the bar.
  static constexpr std::array<float, 3> kMarkerFractions{0.3f, 0.6f, 1.0f};
  // The bronze and silver markers sit a little right of their fraction; all sit below the frame.
  static constexpr float kMarkerNudge = 15.0f;
  static constexpr float kMarkerY = -30.0f;

  platform::Node* mainPanel = nullptr;
  std::array<platform::Node*, kCells> cellObjects{};
  std::array<CellView*, kCells> cells{};
  platform::Text* monthYearText = nullptr;
  platform::Node* prevArrow = nullptr;
  platform::Node* nextArrow = nullptr;
  platform::Text* progressText = nullptr;
  std::vector<platform::Node*> progressFills;
  float fillWidth = 0.0f;
  platform::Node* startMarker = nullptr;
  std::array<platform::Node*, 3> medalMarkers{};
  float barWidth = 0.0f;

  // What the cells and arrows report when tapped.
  std::function<void(int cell)> onCellClick;
  std::function<void()> onPrev;
  std::function<void()> onNext;

  void ShowMainPanel(bool show) override;
  void InitView() override;
  void HideAllCells() override;
  void CellObjSetActive(int cell, bool active) override;
  void CellViewHideComponents(int cell) override;
  void CellViewSetDate(int cell, int day) override;
  void CellViewSetActiveCell(int cell, bool active) override;
  void CellViewShowGoldMedal(int cell) override;
  void CellViewAnimateGoldMedal(int cell) override;
  void CellViewShowHalo(int cell, bool show) override;
  bool CellViewIsActiveCell(int cell) const override;
  int CellViewGetDate(int cell) const override;
  void ShowMonthYear(const std::string& text) override;
  void ShowArrows(bool prev, bool next) override;
  void ShowRankingPanel(const std::string& name, bool isMonth, const std::string& medalPicture,
                        const std::string& medalName, const std::string& progress) override;

  // Keeps the medal markers at their fractions of the bar.
  void FixedUpdate() override;

  // The share of the bar now filled, 0 to 1.
  float FillAmount() const { return fillAmount_; }
  CellView* Cell(int cell) const;

  // Builds the calendar panel under `parent` (laid out from its centre) with the view on it.
  static CalendarLayoutView* Create(platform::Node* parent, platform::World& world);

 private:
  static void SetArrow(platform::Node* arrow, bool shown);
  float fillAmount_ = 0.0f;
};

}  // namespace ui
