/*
 * Runs the daily-challenge calendar: draws a month through the view, keeps one day selected and
 * hands that day over to the game. Drawing goes through RefreshCalendar, which loads the month's
 * marks, fills the cells and lets SetCalendar choose a day; paging changes the current month and
 * refreshes again. The selection lives twice, as a cell index in the screen and as the played date
 * in the game settings, and both have to move together. Collection and nickname open further
 * windows on the same stack, and their buttons call back into this screen.
 */
#include "ui/calendar/CalendarScreen.h"

#include <utility>

#include "control/GameFlowDispatcher.h"
#include "control/stage/IStageHUD.h"
#include "daily/CalendarDate.h"
#include "daily/CalendarGrid.h"
#include "daily/CalendarTexts.h"
#include "daily/DateSource.h"
#include "daily/Nickname.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/Sound.h"
#include "table/ITableSaveData.h"
#include "ui/PopUpManager.h"
#include "ui/calendar/AbstractCalendarView.h"
#include "ui/windows/InputWindowScreen.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

constexpr const char* kTag = "[Calendar] ";

using daily::CalendarDate;
using daily::CalendarGrid;
using daily::CalendarMonth;
using daily::CalendarTexts;

// The floor for the automatic search back through the months in SetCalendar.
constexpr CalendarMonth kFirstMonth{daily::CalendarIOManager::kFirstMonth, daily::CalendarIOManager::kFirstYear};

storage::GameSettings& Settings() { return storage::GameSettings::instance(); }

CalendarDate StartDate() {
  const auto& s = Settings();
  return {s.startYear, s.startMonth, s.startDay};
}

CalendarDate PlayedDate() {
  const auto& s = Settings();
  return {s.calendarGameYear, s.calendarGameMonth, s.calendarGameDay};
}

// Takes day, month, year, the reverse of CalendarDate's year, month, day. Swapped arguments would
// still compile, as all of them are ints.
void SetPlayedDate(int day, int month, int year) {
  auto& s = Settings();
  s.calendarGameDay = day;
  s.calendarGameMonth = month;
  s.calendarGameYear = year;
}

// Null without a window stack as well as without the service, so callers make a single check.
table::ITableSaveData* TableSave() {
  PopUpManager* manager = PopUpManager::instance();
  return manager ? manager->services.tableSave : nullptr;
}

control::GameFlowDispatcher* Flow() {
  PopUpManager* manager = PopUpManager::instance();
  return manager ? manager->services.flow : nullptr;
}

void SaveSettingsRecord() {
  if (PopUpManager* manager = PopUpManager::instance()) {
    manager->services.SaveSettings();
  } else {
    storage::PlayerPrefAPI::Set();
  }
}

}  // namespace

// The view is held as a plain pointer. BuildTemplate hands its ownership over through ownedView
// only after construction, so nothing here may rely on ownedView.
CalendarScreen::CalendarScreen(AbstractCalendarView* view, std::vector<platform::Text*> txtDateTime)
    : view(view), txtDateTime(std::move(txtDateTime)) {}

// Defined here because the header only forward-declares AbstractCalendarView, and destroying
// ownedView needs the complete type.
CalendarScreen::~CalendarScreen() = default;

void CalendarScreen::Awake() { Setup(); }

// The store and the month must be set before RefreshCalendar, which reads both. The settings are
// saved last because the refresh changes them: it picks the played date and may use up the won
// flag.
void CalendarScreen::Setup() {
  isCalendarPanel = true;
  view->ShowMainPanel(true);
  ioManager = std::make_unique<daily::CalendarIOManager>();
  view->InitView();
  cellBaseShift = 0;
  const CalendarDate today = daily::DateSource::Today();
  currentMonth = today.month;
  currentYear = today.year;
  RefreshCalendar();
  SaveSettingsRecord();
}

// Can nest: SetCalendar pages back when the month has no open day, and that runs this method
// again. If May has none and April has, the inner run draws April and leaves the current month
// there, so the outer run's last steps draw April's arrows and progress once more.
void CalendarScreen::RefreshCalendar() {
  if (ioManager->HasMonthRanking(currentMonth, currentYear)) {
    medalRanking = ioManager->LoadMonthRanking(currentMonth, currentYear);
  } else {
    // Stored at once, so the month joins the month list from now on.
    medalRanking = {};
    ioManager->SaveMonthRanking(currentMonth, currentYear, medalRanking);
  }
  tournamentData = ioManager->InitTournament();
  view->HideAllCells();
  view->ShowMonthYear(CalendarTexts::MonthTitle({currentMonth, currentYear}));
  ShowCalendar(currentMonth, currentYear);
  // May page back and refresh an earlier month; what follows then draws the month finally shown.
  SetCalendar(currentMonth, currentYear);
  ShowArrowsPrevNextMonth(currentMonth, currentYear);
  isMonthRankingPanel = true;
  ShowRankingPanel(currentMonth, currentYear, tournamentData);
}

// Day d goes to cell d - 1 + cellBaseShift. With a shift of 2, day 1 lands in cell 2 and day 31 in
// cell 32. SetCalendar relies on the shift and the active flags set here, so this has to run
// first.
void CalendarScreen::ShowCalendar(int month, int year) {
  const CalendarMonth shown{month, year};
  cellBaseShift = CalendarGrid::CellBaseShift(shown);
  const CalendarDate start = StartDate();
  const CalendarDate today = daily::DateSource::Today();
  for (int d = 1; d <= shown.Days(); ++d) {
    const int cell = d - 1 + cellBaseShift;
    view->CellObjSetActive(cell, true);
    view->CellViewHideComponents(cell);
    view->CellViewSetDate(cell, d);
    view->CellViewSetActiveCell(cell, CalendarGrid::IsPlayable({year, month, d}, start, today));
  }
}

// Shows the medals, plays the animation for a day just won, and selects the latest playable day
// with mark 0. With a shift of 2 and days 3 and 9 open, last ends at 8: the halo goes to cell 10
// and the played date becomes day 9.
void CalendarScreen::SetCalendar(int month, int year) {
  for (int i = 0; i < CalendarGrid::kCells; ++i) view->CellViewShowHalo(i, false);
  auto& settings = Settings();
  int last = -1;
  const int days = daily::DaysInMonth(month, year);
  for (int i = 0; i < days; ++i) {
    const int cell = i + cellBaseShift;
    const int mark = medalRanking[static_cast<std::size_t>(i)];
    if (view->CellViewIsActiveCell(cell)) {
      // Overwritten on each match, so the latest open day wins. The index counts from 0; the day
      // is last + 1.
      if (mark == 0) last = i;
      if (mark == 1) view->CellViewShowGoldMedal(cell);
    }
    // A win is used up when its month is drawn. Clearing the date and the flag keeps the animation
    // from playing again on the next refresh, and the date 0, 0, 0 matches no day, since days
    // start at 1.
    if (PlayedDate() == CalendarDate{year, month, i + 1} && settings.isGameWon) {
      if (mark == 1) view->CellViewAnimateGoldMedal(cell);
      SetPlayedDate(0, 0, 0);
      settings.isGameWon = false;
    }
  }
  if (last == -1) {
    // No month before the calendar's first can hold a mark, so the search ends there whatever
    // the store or the view say.
    if (CalendarMonth{month, year} > kFirstMonth) {
      // The nested refresh selects its own day, so this call must return without touching the halo
      // or the played date. It is still using its own month and year, which are copies and now
      // differ from the current month.
      OnPrevMonthClick();
    } else {
      platform::Log::Warning(kTag, "no open day back to the calendar's first month");
    }
    return;
  }
  view->CellViewShowHalo(last + cellBaseShift, true);
  // Both indexes follow the automatic choice, so the next tap clears the right halo and Play works
  // without any tap.
  prevClickCellIndex = cellClickIndex = last + cellBaseShift;
  SetPlayedDate(last + 1, month, year);
  SetCalendarBottomInfor(last + 1);
}

void CalendarScreen::ShowArrowsPrevNextMonth(int month, int year) {
  const CalendarMonth shown{month, year};
  view->ShowArrows(CalendarGrid::HasPreviousMonth(shown, StartDate()),
                   CalendarGrid::HasNextMonth(shown, daily::DateSource::Today()));
}

// The medal and the earned and total counts come from the list passed in; isMonthRankingPanel is
// only handed on to the view.
void CalendarScreen::ShowRankingPanel(int month, int year, const std::vector<daily::CalendarMonthData>& list) {
  const daily::CalendarInfoData info = ioManager->GetMonthRankingData(month, year, list);
  view->ShowRankingPanel(Settings().playerName, isMonthRankingPanel, MedalSprite(static_cast<int>(info.medal)),
                         CalendarTexts::MedalName(info.medal), CalendarTexts::Progress(info.earn, info.total));
}

void CalendarScreen::SetCalendarBottomInfor(int day) {
  const std::string text = CalendarTexts::DayCaption({currentMonth, currentYear}, day);
  // Each layout has its own label, and all get the text, so a turn of the screen shows the same
  // day. Null entries are skipped.
  for (platform::Text* label : txtDateTime) {
    if (label) label->SetString(text);
  }
}

std::vector<CollectionData> CalendarScreen::CreateCollectionData(
    int month, int year, const std::vector<daily::CalendarMonthData>& list) const {
  std::vector<CollectionData> data;
  for (const CalendarMonth m : CalendarGrid::CollectionMonths({month, year})) {
    const daily::CalendarInfoData info = ioManager->GetMonthRankingData(m.month, m.year, list);
    data.push_back({MedalSprite(static_cast<int>(info.medal)), CalendarTexts::CollectionLabel(m)});
  }
  return data;
}

// A level outside the picture list gives an empty name instead of reading past the end: with three
// pictures, -1 and 3 both do.
std::string CalendarScreen::MedalSprite(int level) {
  const auto& medals = storage::ImageSettings::instance().medal;
  if (level < 0 || level >= static_cast<int>(medals.size())) return {};
  return medals[static_cast<std::size_t>(level)];
}

// Closes whatever is on top of the stack, which is the calendar only when no collection or
// nickname window lies over it.
void CalendarScreen::CloseTopWindow() {
  if (PopUpManager* manager = PopUpManager::instance()) {
    manager->Close();
  } else {
    platform::Log::Warning(kTag, "no window stack to close the calendar on");
  }
}

void CalendarScreen::ShowHudLayout() {
  PopUpManager* manager = PopUpManager::instance();
  if (manager && manager->services.hud) manager->services.hud->VisibleLayout(true);
}

// Month and year are both taken from the result, as a step can cross into another year.
void CalendarScreen::OnPrevMonthClick() {
  const CalendarMonth month = CalendarMonth{currentMonth, currentYear}.Previous();
  currentMonth = month.month;
  currentYear = month.year;
  RefreshCalendar();
}

void CalendarScreen::OnNextMonthClick() {
  const CalendarMonth month = CalendarMonth{currentMonth, currentYear}.Next();
  currentMonth = month.month;
  currentYear = month.year;
  RefreshCalendar();
}

// Selects a playable day and loads its challenge into the settings; taps on other cells change
// nothing.
void CalendarScreen::OnCellCick(int cell) {
  if (!view->CellViewIsActiveCell(cell)) return;
  // Off before on: tapping the selected cell again would otherwise leave it without its halo.
  view->CellViewShowHalo(prevClickCellIndex, false);
  view->CellViewShowHalo(cell, true);
  prevClickCellIndex = cell;
  storage::Sound::instance().Creack();
  const int day = view->CellViewGetDate(cell);
  auto& settings = Settings();
  settings.calendarData = ioManager->GetDayChallenge(day, currentMonth, currentYear);
  cellClickIndex = cell;
  SetPlayedDate(day, currentMonth, currentYear);
  settings.calendarTryEarnPoints = 1;
  // Copies the present card setting, so the challenge carries its own value of it.
  settings.calendarIsOneCardSet = settings.isOneCardSet;
  SetCalendarBottomInfor(day);
}

// SetCalendar preselects a day but does not load its challenge; the repeated OnCellCick does that,
// so Play also works when the player has tapped nothing.
void CalendarScreen::OnPlay() {
  auto& settings = Settings();
  if (table::ITableSaveData* save = TableSave()) {
    // Reads the flag of the game being left, so it must come before the flag is set for the new
    // one, and the update must come before the saved cards are cleared.
    if (settings.isCalendarGame) save->UpdateDailyChallenge();
    save->ClearAllDataCard(false);
  }
  settings.isCalendarGame = true;
  // The day is selected again before the window goes: closing it destroys this screen.
  OnCellCick(cellClickIndex);
  // From here on only static and free functions run; no member may be used after the close.
  CloseTopWindow();
  ShowHudLayout();
  if (control::GameFlowDispatcher* flow = Flow()) {
    flow->FromCalendarToGame();
  } else {
    platform::Log::Warning(kTag, "no game flow to deal the daily challenge");
  }
}

void CalendarScreen::OnClose() { CloseTopWindow(); }

void CalendarScreen::BackToMenu() {
  ShowHudLayout();
  CloseTopWindow();
}

void CalendarScreen::OnChalengeBack() {
  isCalendarPanel = true;
  view->ShowMainPanel(true);
}

// Redraws from the list loaded by the last refresh, without going back to the store. The next
// refresh returns to the month form.
void CalendarScreen::OnRanking(bool isMonth) {
  isMonthRankingPanel = isMonth;
  ShowRankingPanel(currentMonth, currentYear, tournamentData);
}

void CalendarScreen::OnTournament() {
  PopUpManager* manager = PopUpManager::instance();
  if (!manager) return;
  // The windows opened over the calendar may outlive it: they call back only while it is there.
  manager->ShowCollection("Collection", CreateCollectionData(currentMonth, currentYear, tournamentData),
                          {ResultButtonData("Return to Callendar", 1, platform::WhileAlive(*this, [this] { OnCallendar(); }))});
}

void CalendarScreen::OnCollection() { OnTournament(); }

void CalendarScreen::OnCallendar() {
  // Only the collection closes. The game under the calendar keeps its saved moves: emptying them
  // here would leave a game in progress whose later moves replay onto the bare deal.
  CloseTopWindow();
}

// editName starts as the present name, so Save without typing submits that name rather than an
// empty text or one left from an earlier edit.
void CalendarScreen::OnEdit() {
  editName = Settings().playerName;
  PopUpManager* manager = PopUpManager::instance();
  if (!manager) return;
  manager->ShowInput("Enter Your Nickname", editName, "Enter here...",
                     {ResultButtonData("Cancel", 2, platform::WhileAlive(*this, [this] { OnCancel(); })),
                      ResultButtonData("Save", 1, platform::WhileAlive(*this, [this] { OnSave(); }))},
                     platform::WhileAlive(*this, [this](const std::string& text) { OnInputField(text); }));
}

void CalendarScreen::OnInputField(const std::string& text) { editName = text; }

void CalendarScreen::OnCancel() { CloseTopWindow(); }

void CalendarScreen::OnSave() {
  if (!daily::Nickname::IsAccepted(editName)) {
    // The editor stays open and says why.
    PopUpManager* manager = PopUpManager::instance();
    // The editor is looked up by its template name under the window holder. If any link is absent,
    // the name is still refused, just without a hint.
    platform::Node* window = manager && manager->holder ? manager->holder->FindChild("InputPref") : nullptr;
    if (auto* editor = window ? window->GetComponent<InputWindowScreen>() : nullptr) {
      editor->ShowHint(window_texts::kNicknameRefused.text);
    }
    return;
  }
  auto& settings = Settings();
  settings.playerName = daily::Nickname::Resolve(editName, settings.playerName);
  auto& store = storage::PlayerPrefAPI::Store();
  // The name is written under its own key and flushed at once, without saving the whole settings
  // record.
  store.SetString(storage::PrefKeys::Name, settings.playerName);
  store.Flush();
  // The progress panel carries the player's name, so it is redrawn to show the new one.
  ShowRankingPanel(currentMonth, currentYear, tournamentData);
  // Last: a close during the editor's slide-in takes the calendar down with it.
  CloseTopWindow();
}

}  // namespace ui
