#pragma once

#include <utility>
#include <vector>

#include "ui/calendar/AbstractCalendarView.h"

namespace ui {

// Several views driven as one: every command goes to each view in order, the queries are
// answered by the first. The views are not owned.
class ViewCollection : public AbstractCalendarView {
 public:
  ViewCollection() = default;
  explicit ViewCollection(std::vector<AbstractCalendarView*> views) : collection(std::move(views)) {}

  std::vector<AbstractCalendarView*> collection;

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
  // Raise std::runtime_error "CellViewIsActiveCell error" / "CellViewGetDate error" when empty.
  bool CellViewIsActiveCell(int cell) const override;
  int CellViewGetDate(int cell) const override;
  void ShowMonthYear(const std::string& text) override;
  void ShowArrows(bool prev, bool next) override;
  void ShowRankingPanel(const std::string& name, bool isMonth, const std::string& medalPicture,
                        const std::string& medalName, const std::string& progress) override;

 private:
  template <typename F>
  void Each(F&& command) {
    for (AbstractCalendarView* view : collection) command(*view);
  }
};

}  // namespace ui
