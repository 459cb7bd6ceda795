#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "daily/CalendarIOManager.h"
#include "daily/CalendarMonthData.h"
#include "platform/world/Behaviour.h"
#include "ui/CollectionData.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace ui {

class AbstractCalendarView;

// The daily-challenge calendar window: one month of days, paging between months, picking a
// playable day and playing it, the month's progress, the medal collection and the nickname.
// Its set-up runs once, when the component joins the window.
class CalendarScreen : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "CalendarPref";

  CalendarScreen(AbstractCalendarView* view, std::vector<platform::Text*> txtDateTime);
  ~CalendarScreen() override;

  AbstractCalendarView* view;
  // The view when the window's template made it for the screen (the layouts driven as one).
  std::unique_ptr<AbstractCalendarView> ownedView;
  std::vector<platform::Text*> txtDateTime;
  int cellBaseShift = 0;
  int currentMonth = 1;
  int currentYear = 0;
  daily::CalendarIOManager::Ranking medalRanking{};
  std::unique_ptr<daily::CalendarIOManager> ioManager;
  std::vector<daily::CalendarMonthData> tournamentData;
  bool isMonthRankingPanel = true;
  std::string editName;
  bool isCalendarPanel = true;
  int prevClickCellIndex = 0;
  int cellClickIndex = 0;

  void Awake() override;

  void RefreshCalendar();
  void ShowCalendar(int month, int year);
  void SetCalendar(int month, int year);
  void ShowArrowsPrevNextMonth(int month, int year);
  void ShowRankingPanel(int month, int year, const std::vector<daily::CalendarMonthData>& list);
  void SetCalendarBottomInfor(int day);
  std::vector<CollectionData> CreateCollectionData(int month, int year,
                                                   const std::vector<daily::CalendarMonthData>& list) const;

  // ---- the window's controls ----
  void OnPrevMonthClick();
  void OnNextMonthClick();
  void OnCellCick(int cell);
  void OnPlay();
  void OnClose();
  void BackToMenu();
  void OnChalengeBack();
  void OnRanking(bool isMonth);
  void OnTournament();
  void OnCollection();
  void OnEdit();
  void OnCallendar();
  void OnSave();
  void OnCancel();
  void OnInputField(const std::string& text);

  // The window template: panel, calendar view, bottom text, Play, Collection and Nickname.
  static void BuildTemplate(platform::Node& window);

 private:
  void Setup();
  // The medal picture of a level, empty when the package has none for it.
  static std::string MedalSprite(int level);
  static void CloseTopWindow();
  static void ShowHudLayout();
};

}  // namespace ui
