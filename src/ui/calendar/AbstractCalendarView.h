#pragma once

#include <string>

namespace ui {

// Where the calendar window draws: the main panel, the 42 day cells, the title, the arrows and
// the progress panel. Cells are numbered 0 to 41, row by row, Monday first.
class AbstractCalendarView {
 public:
  virtual ~AbstractCalendarView() = default;

  virtual void ShowMainPanel(bool show) = 0;
  virtual void InitView() = 0;
  virtual void HideAllCells() = 0;
  virtual void CellObjSetActive(int cell, bool active) = 0;
  virtual void CellViewHideComponents(int cell) = 0;
  virtual void CellViewSetDate(int cell, int day) = 0;
  virtual void CellViewSetActiveCell(int cell, bool active) = 0;
  virtual void CellViewShowGoldMedal(int cell) = 0;
  virtual void CellViewAnimateGoldMedal(int cell) = 0;
  virtual void CellViewShowHalo(int cell, bool show) = 0;
  virtual bool CellViewIsActiveCell(int cell) const = 0;
  virtual int CellViewGetDate(int cell) const = 0;
  virtual void ShowMonthYear(const std::string& text) = 0;
  virtual void ShowArrows(bool prev, bool next) = 0;
  virtual void ShowRankingPanel(const std::string& name, bool isMonth, const std::string& medalPicture,
                                const std::string& medalName, const std::string& progress) = 0;
};

}  // namespace ui
