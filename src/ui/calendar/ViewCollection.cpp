/*
 * Fans each calendar command out to the collected views, so the screen can drive several layouts
 * as if they were one. Because hidden layouts receive the same commands as the visible one, they
 * already hold the current month when the orientation changes. Commands on an empty collection do
 * nothing, while queries throw.
 */
#include "ui/calendar/ViewCollection.h"

#include <stdexcept>

namespace ui {

void ViewCollection::ShowMainPanel(bool show) {
  Each([&](AbstractCalendarView& v) { v.ShowMainPanel(show); });
}
void ViewCollection::InitView() {
  Each([](AbstractCalendarView& v) { v.InitView(); });
}
void ViewCollection::HideAllCells() {
  Each([](AbstractCalendarView& v) { v.HideAllCells(); });
}
void ViewCollection::CellObjSetActive(int cell, bool active) {
  Each([&](AbstractCalendarView& v) { v.CellObjSetActive(cell, active); });
}
void ViewCollection::CellViewHideComponents(int cell) {
  Each([&](AbstractCalendarView& v) { v.CellViewHideComponents(cell); });
}
void ViewCollection::CellViewSetDate(int cell, int day) {
  Each([&](AbstractCalendarView& v) { v.CellViewSetDate(cell, day); });
}
void ViewCollection::CellViewSetActiveCell(int cell, bool active) {
  Each([&](AbstractCalendarView& v) { v.CellViewSetActiveCell(cell, active); });
}
void ViewCollection::CellViewShowGoldMedal(int cell) {
  Each([&](AbstractCalendarView& v) { v.CellViewShowGoldMedal(cell); });
}
// The animation is started in each view, whether or not its layout is the one on screen.
void ViewCollection::CellViewAnimateGoldMedal(int cell) {
  Each([&](AbstractCalendarView& v) { v.CellViewAnimateGoldMedal(cell); });
}
void ViewCollection::CellViewShowHalo(int cell, bool show) {
  Each([&](AbstractCalendarView& v) { v.CellViewShowHalo(cell, show); });
}

// The first view can speak for the rest as long as cells are changed through this collection, not
// through a single view. With no view there is no honest answer, hence the exception.
bool ViewCollection::CellViewIsActiveCell(int cell) const {
  if (collection.empty()) throw std::runtime_error("CellViewIsActiveCell error");
  return collection.front()->CellViewIsActiveCell(cell);
}

// Follows the same rule as CellViewIsActiveCell, so the date and the active flag come from the
// same view.
int ViewCollection::CellViewGetDate(int cell) const {
  if (collection.empty()) throw std::runtime_error("CellViewGetDate error");
  return collection.front()->CellViewGetDate(cell);
}

void ViewCollection::ShowMonthYear(const std::string& text) {
  Each([&](AbstractCalendarView& v) { v.ShowMonthYear(text); });
}
void ViewCollection::ShowArrows(bool prev, bool next) {
  Each([&](AbstractCalendarView& v) { v.ShowArrows(prev, next); });
}
void ViewCollection::ShowRankingPanel(const std::string& name, bool isMonth, const std::string& medalPicture,
                                      const std::string& medalName, const std::string& progress) {
  Each([&](AbstractCalendarView& v) { v.ShowRankingPanel(name, isMonth, medalPicture, medalName, progress); });
}

}  // namespace ui
