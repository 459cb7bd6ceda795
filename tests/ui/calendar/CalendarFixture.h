/*
 * Gives calendar tests a world, a window stack, a memory store and a date they control, with
 * helpers to mark days and to look at the open calendar. SetUp installs the store and the date
 * before it creates the window stack, and fills the shared settings. The lookups start anew from
 * the window stack on every call, so they follow a calendar that was closed and opened again.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/CalendarDate.h"
#include "daily/CalendarIOManager.h"
#include "daily/DateSource.h"
#include "platform/MemoryPrefStore.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "support/FreshProcess.h"
#include "ui/PopUpManager.h"
#include "ui/calendar/CalendarLayoutView.h"
#include "ui/calendar/CalendarScreen.h"
#include "ui/calendar/CellView.h"

namespace ui::testing {

class FixedDate : public daily::IDateSource {
 public:
  // Reads the public member on each call, so a test can move today by assigning to it.
  daily::CalendarDate Today() const override { return date; }
  daily::CalendarDate date{2024, 3, 10};
};

// A memory store that counts its flushes.
class CountingStore : public platform::MemoryPrefStore {
 public:
  void Flush() override { ++flushes; }
  int flushes = 0;
};

// A fresh world with the window stack, an empty store, the calendar started on 15 February 2024
// and today 10 March 2024.
class CalendarFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    storage::PlayerPrefAPI::UseStore(&store);
    daily::DateSource::Install(&today);
    auto& s = Settings();
    s.startDay = 15;
    s.startMonth = 2;
    s.startYear = 2024;
    s.playerName = "ID12345";
    manager = &PopUpManager::Ensure(world);
    // Registers the calendar's template only when the manager does not have it already.
    if (!manager->templates.Has(CalendarScreen::kTemplate)) {
      manager->templates.Register(CalendarScreen::kTemplate, CalendarScreen::BuildTemplate);
    }
  }
  void TearDown() override {
  }

  static storage::GameSettings& Settings() { return storage::GameSettings::instance(); }

  // Marks days (1-based) of a month as completed, the way a finished daily game stores them.
  void Mark(int month, int year, const std::vector<int>& days) {
    // Marks add to what the month already holds, because an existing ranking is loaded first. Day
    // 7 goes to index 6. An empty list still saves a ranking, which makes the month one that was
    // shown with nothing done.
    daily::CalendarIOManager io;
    auto ranking = io.HasMonthRanking(month, year) ? io.LoadMonthRanking(month, year) : daily::CalendarIOManager::Ranking{};
    for (int day : days) ranking[static_cast<std::size_t>(day - 1)] = 1;
    io.SaveMonthRanking(month, year, ranking);
  }
  void MarkRange(int month, int year, int first, int last) {
    std::vector<int> days;
    for (int d = first; d <= last; ++d) days.push_back(d);
    Mark(month, year, days);
  }

  platform::Node* CalendarWindow() const { return manager->holder->FindChild(CalendarScreen::kTemplate); }
  CalendarScreen* Open() {
    manager->ShowCalendar();
    return Screen();
  }
  CalendarScreen* Screen() const {
    platform::Node* window = CalendarWindow();
    return window ? window->GetComponent<CalendarScreen>() : nullptr;
  }
  // Null when the window or its panel is absent. The cell helpers below dereference the result, so
  // they need an open calendar.
  CalendarLayoutView* View() const {
    platform::Node* window = CalendarWindow();
    platform::Node* panel = window ? window->FindDescendant("Panel") : nullptr;
    return panel ? panel->GetComponent<CalendarLayoutView>() : nullptr;
  }
  CellView& Cell(int cell) const { return *View()->Cell(cell); }
  // The cell of a day of the shown month.
  int CellOf(int day) const { return Screen()->cellBaseShift + day - 1; }
  // A cell counts as shown only if it is both visible and able to take touches.
  bool Shown(int cell) const {
    const platform::Node& node = Cell(cell).GetNode();
    return node.Alpha() > 0.0f && node.Touchable();
  }
  bool Completed(int cell) const { return Cell(cell).BoardSprite() == Cell(cell).boardComplete; }
  bool Halo(int cell) const { return Cell(cell).haloObj->ActiveSelf(); }
  daily::CalendarDate PlayedDate() const {
    const auto& s = Settings();
    return {s.calendarGameYear, s.calendarGameMonth, s.calendarGameDay};
  }

  // Members are destroyed in reverse order, so the world and its windows go before the date and
  // the store they work with.
  test_support::FreshProcess fresh;
  CountingStore store;
  FixedDate today;
  platform::World world;
  PopUpManager* manager = nullptr;
};

}  // namespace ui::testing
