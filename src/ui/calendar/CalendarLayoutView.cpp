/*
 * Builds the calendar panel as a node tree and turns the calls of the calendar's logic into
 * changes on those nodes. Create lays out the panel and stores pointers to the nodes; InitView
 * must run next, because it looks up the CellView of each cell node, and until then calls
 * addressed to a cell do nothing. Taps travel the other way, through onCellClick, onPrev and
 * onNext, which are read at the moment of the tap and so may be set after Create.
 */
#include "ui/calendar/CalendarLayoutView.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/Log.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/ImageSettings.h"
#include "ui/calendar/CalendarSprites.h"
#include "ui/calendar/CellView.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

// Panel-local layout of the calendar, y up from the panel's centre.
constexpr float kMonthRowY = 850.0f;
constexpr float kWeekdayY = 745.0f;
constexpr float kFirstRowY = 640.0f;
// Seven columns at this pitch put the cell centres from x -528 to 528; the two month arrows stand
// over the outer columns.
constexpr float kPitchX = 176.0f;
// Six rows step down from 640, so the last row's centre is 640 - 5 * 164 = -180, well above the
// progress card's top edge at -770 + 135 = -635.
constexpr float kPitchY = 164.0f;
constexpr float kProgressY = -770.0f;
constexpr Vec2 kProgressCard{1220.0f, 270.0f};
constexpr float kBarWidth = 900.0f;
constexpr float kBarHeight = 40.0f;

// Accepts a text only when the whole of it is one number. from_chars stops at the first foreign
// character, so "12a" leaves end short of the text's end and gives nullopt, as do an empty text
// and a number too large for int.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// earn ÷ total of "earn/total"; a month without data (-1/-1) or a broken text fills nothing.
float FillOf(const std::string& progress) {
  const auto slash = progress.find('/');
  if (slash == std::string::npos) return 0.0f;
  const auto earn = ParseInt(std::string_view(progress).substr(0, slash));
  const auto total = ParseInt(std::string_view(progress).substr(slash + 1));
  // A total of zero is refused before the division, and the clamp below holds the share at 1 when
  // earn exceeds total: "12/30" gives 0.4, "5/0" gives 0 and "40/30" gives 1.
  if (!earn || !total || *total <= 0 || *earn < 0) return 0.0f;
  return std::clamp(static_cast<float>(*earn) / static_cast<float>(*total), 0.0f, 1.0f);
}

// A list too short for the level, or a standard exception from the settings, yields an empty name,
// so the calendar is still built when a medal picture cannot be had.
std::string MarkerSprite(std::size_t level) {
  try {
    const auto& medals = storage::ImageSettings::instance().medal;
    if (level < medals.size()) return medals[level];
  } catch (const std::exception& e) {
    platform::Log::Warning("[Calendar] ", std::string("medal pictures: ") + e.what());
  }
  return {};
}

Node* MakeCell(Node* grid, int index, CalendarLayoutView* view) {
  const int row = index / daily::CalendarGrid::kColumns;
  const int column = index % daily::CalendarGrid::kColumns;
  // Column 3 is the middle of the seven and lands on x 0. Index 17 is row 2, column 3, so its
  // centre is (0, 640 - 2 * 164) = (0, 312).
  const Vec2 center{(static_cast<float>(column) - 3.0f) * kPitchX, kFirstRowY - static_cast<float>(row) * kPitchY};
  Node* cell = widgets::Box(grid, "Cell" + std::to_string(index), center, CalendarSprites::kCellSize);
  Node* bkg = widgets::Box(cell, "bkg", {0, 0}, CalendarSprites::kCellSize);
  // The picture covers the whole cell, so it is kept out of touch handling and leaves the tap to
  // the button on the cell node; the same goes for the halo.
  bkg->SetTouchable(false);
  bkg->AddComponent<platform::Image>(CalendarSprites::kBoardCurrent);
  Node* halo = widgets::Box(cell, "halo", {0, 0}, CalendarSprites::kCellSize + Vec2{24, 24});
  halo->SetTouchable(false);
  auto* haloImage = halo->AddComponent<platform::Image>(CalendarSprites::kHalo);
  halo->SetActive(false);
  platform::Text* date = widgets::Label(cell, "date", "", {0, 4}, CalendarSprites::kCellSize,
                                        {58.0f, style::Ink(), true});

  auto* cellView = cell->AddComponent<CellView>();
  cellView->dateText = date;
  cellView->haloObj = halo;
  cellView->haloImage = haloImage;
  cellView->colorDayShow = style::Ink();
  cellView->colorDayHide = Color::FromHex(0x9AA5B1);
  cellView->boardCurrent = CalendarSprites::kBoardCurrent;
  cellView->boardComplete = CalendarSprites::kBoardComplete;
  // The lambda looks up onCellClick at the tap, so a handler set after building still takes
  // effect; without one the tap does nothing.
  cellView->button = cell->AddComponent<UiButton>([view, index] {
    if (view->onCellClick) view->onCellClick(index);
  });
  return cell;
}

}  // namespace

// Guards the per-cell calls: an index outside the grid, or a cell whose CellView has not been
// resolved by InitView, gives nullptr, and the callers below then skip their work.
CellView* CalendarLayoutView::Cell(int cell) const {
  if (cell < 0 || cell >= kCells) return nullptr;
  return cells[static_cast<std::size_t>(cell)];
}

void CalendarLayoutView::ShowMainPanel(bool show) {
  if (mainPanel) mainPanel->SetActive(show);
}

void CalendarLayoutView::InitView() {
  for (int i = 0; i < kCells; ++i) {
    Node* obj = cellObjects[static_cast<std::size_t>(i)];
    // Stored before the components are hidden, since CellViewHideComponents reaches the cell
    // through this array and would otherwise find nothing.
    cells[static_cast<std::size_t>(i)] = obj ? obj->GetComponent<CellView>() : nullptr;
    CellViewHideComponents(i);
  }
}

void CalendarLayoutView::HideAllCells() {
  for (int i = 0; i < kCells; ++i) CellObjSetActive(i, false);
}

void CalendarLayoutView::CellObjSetActive(int cell, bool active) {
  if (CellView* view = Cell(cell)) view->SetObjActive(active);
}

void CalendarLayoutView::CellViewHideComponents(int cell) {
  if (CellView* view = Cell(cell)) view->HideComponents();
}

void CalendarLayoutView::CellViewSetDate(int cell, int day) {
  if (CellView* view = Cell(cell)) view->SetDate(day);
}

void CalendarLayoutView::CellViewSetActiveCell(int cell, bool active) {
  if (CellView* view = Cell(cell)) view->SetActiveCell(active);
}

void CalendarLayoutView::CellViewShowGoldMedal(int cell) {
  if (CellView* view = Cell(cell)) view->ShowGoldMedal();
}

// Has the same effect as the plain call, so a day just won, which CalendarScreen first shows and
// then animates, gets ShowGoldMedal twice.
void CalendarLayoutView::CellViewAnimateGoldMedal(int cell) { CellViewShowGoldMedal(cell); }

void CalendarLayoutView::CellViewShowHalo(int cell, bool show) {
  if (CellView* view = Cell(cell)) view->ShowHalo(show);
}

bool CalendarLayoutView::CellViewIsActiveCell(int cell) const {
  const CellView* view = Cell(cell);
  return view && view->IsActiveCell();
}

int CalendarLayoutView::CellViewGetDate(int cell) const {
  const CellView* view = Cell(cell);
  // -1 marks a missing cell and cannot be taken for a day of the month.
  return view ? view->GetDate() : -1;
}

void CalendarLayoutView::ShowMonthYear(const std::string& text) {
  if (monthYearText) monthYearText->SetString(text);
}

// Hides an arrow through its alpha and leaves the node active. Touch and the button are switched
// off along with it, so an arrow that cannot be seen cannot be tapped either.
void CalendarLayoutView::SetArrow(Node* arrow, bool shown) {
  if (!arrow) return;
  if (auto* button = arrow->GetComponent<UiButton>()) button->SetInteractable(shown);
  arrow->SetAlpha(shown ? 1.0f : 0.0f);
  arrow->SetTouchable(shown);
}

void CalendarLayoutView::ShowArrows(bool prev, bool next) {
  SetArrow(prevArrow, prev);
  SetArrow(nextArrow, next);
}

// This layout shows only the count and the bar, so the name, period and medal arguments go unused.
// Text and bar both come from the same progress string.
void CalendarLayoutView::ShowRankingPanel(const std::string&, bool, const std::string&, const std::string&,
                                          const std::string& progress) {
  if (progressText) progressText->SetString(progress);
  fillAmount_ = FillOf(progress);
  for (Node* fill : progressFills) {
    // Each fill keeps its own height, which is also its least width: a share of 0.01 is 9 of 900
    // wide, so the main fill is drawn 40 wide and the shine 14.
    const float height = fill->Size().y;
    // A rounded fill narrower than its own height would draw as a squashed blob: a started month
    // shows at least a round dot.
    fill->SetSize(fillAmount_ > 0.0f ? std::max(fillWidth * fillAmount_, height) : 0.0f, height);
    fill->SetActive(fillAmount_ > 0.0f);
  }
}

// Works the positions out afresh from startMarker and barWidth each time, so a change to either
// moves the markers without a further call.
void CalendarLayoutView::FixedUpdate() {
  if (!startMarker) return;
  const platform::Vec3 start = startMarker->LocalPosition();
  for (std::size_t i = 0; i < medalMarkers.size(); ++i) {
    if (!medalMarkers[i]) continue;
    // The last marker gets no nudge: from a start of 0 along a bar of 900 the markers stand at 270
    // + 15 = 285, 540 + 15 = 555 and 900.
    const float nudge = i + 1 < medalMarkers.size() ? kMarkerNudge : 0.0f;
    medalMarkers[i]->SetLocalPosition({start.x + barWidth * kMarkerFractions[i] + nudge, kMarkerY, 0.0f});
  }
}

CalendarLayoutView* CalendarLayoutView::Create(Node* parent, platform::World& world) {
  CalendarSprites::Ensure(world);
  Node* panel = widgets::Box(parent, "CalendarPanel", {0, 0}, parent->Size());
  // The component goes on the parent while the nodes it drives hang under the panel, so hiding the
  // panel leaves the view's own node active.
  auto* view = parent->AddComponent<CalendarLayoutView>();
  view->mainPanel = panel;

  // Month row: the title between the arrows.
  view->monthYearText = widgets::Label(panel, "MonthYear", "", {0, kMonthRowY}, {820, 120},
                                       {76.0f, style::Ink(), true});
  window_texts::Follow(view->monthYearText);
  const auto arrow = [&](const char* name, const char* sprite, float x, std::function<void()> click) {
    Node* node = widgets::Box(panel, name, {x, kMonthRowY}, {120, 120});
    node->AddComponent<platform::Image>(sprite);
    node->AddComponent<UiButton>(std::move(click));
    return node;
  };
  view->prevArrow = arrow("PrevMonth", CalendarSprites::kArrowPrev, -3.0f * kPitchX, [view] {
    if (view->onPrev) view->onPrev();
  });
  view->nextArrow = arrow("NextMonth", CalendarSprites::kArrowNext, 3.0f * kPitchX, [view] {
    if (view->onNext) view->onNext();
  });

  // Weekday header, Monday first; the weekend in the accent colour.
  static constexpr const char* kWeekdays[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
  for (int c = 0; c < daily::CalendarGrid::kColumns; ++c) {
    const Color color = c >= 5 ? Color::FromHex(0xD0533F) : style::InkSoft();
    window_texts::Tag(widgets::Label(panel, std::string("Weekday") + kWeekdays[c], kWeekdays[c],
                                     {(static_cast<float>(c) - 3.0f) * kPitchX, kWeekdayY}, {kPitchX, 60},
                                     {36.0f, color, true}));
  }

  // An unsized box at the panel's centre, so the cell positions are the panel's own coordinates.
  Node* grid = widgets::Box(panel, "Grid", {0, 0}, {0, 0});
  for (int i = 0; i < kCells; ++i) view->cellObjects[static_cast<std::size_t>(i)] = MakeCell(grid, i, view);

  // Progress card: caption and count over the bar, the medal markers on it.
  Node* card = widgets::Rounded(panel, "Progress", {0, kProgressY}, kProgressCard, Color::FromHex(0xEEF2F6), 36);
  card->GetComponent<platform::RoundedRect>()->SetOutline(platform::RoundedRect::Outline{Color::FromHex(0xD5DDE5), 3});
  card->SetTouchable(false);
  const float captionY = kProgressCard.y / 2 - 55;
  window_texts::Tag(widgets::Label(card, "Caption", "MONTHLY PROGRESS", {-kProgressCard.x / 2 + 340, captionY},
                                   {600, 60}, {38.0f, style::InkSoft(), true, platform::HAlign::Left}));
  view->progressText = widgets::Label(card, "Count", "", {kProgressCard.x / 2 - 190, captionY}, {300, 70},
                                      {54.0f, style::Felt(), true, platform::HAlign::Right});

  const float barY = -35.0f;
  // Puts the bar 40 left of the card's centre: it runs from x -490 to 410 in a card that spans
  // -610 to 610.
  const float barLeft = -kBarWidth / 2 - 40.0f;
  Node* track = widgets::Rounded(card, "Track", {barLeft + kBarWidth / 2, barY}, {kBarWidth, kBarHeight},
                                 Color::FromHex(0xD3DCE4), kBarHeight / 2);
  track->SetTouchable(false);
  view->barWidth = kBarWidth;
  view->fillWidth = kBarWidth;
  const auto fill = [&](const char* name, Color color, float height, float y) {
    Node* node = widgets::Rounded(card, name, {barLeft, barY + y}, {0, height}, color, height / 2);
    // The pivot at the middle of the left edge keeps that end on barLeft while ShowRankingPanel
    // changes the width, so the fill grows to the right only.
    node->SetPivot({0.0f, 0.5f});
    node->SetTouchable(false);
    view->progressFills.push_back(node);
  };
  fill("Fill", style::Gold(), kBarHeight, 0.0f);
  // The shine is 14 high and centred 8 above the bar's middle, so it covers 1 to 15 of the 20 in
  // the upper half.
  fill("FillShine", Color::White().WithAlpha(0.35f), kBarHeight * 0.35f, kBarHeight * 0.2f);

  // The markers' frame sits above the bar by their drop, so they hang centred on it.
  Node* markers = widgets::Box(card, "Markers", {barLeft, barY - kMarkerY}, {0, 0});
  view->startMarker = widgets::Box(markers, "MarkerStart", {0, kMarkerY}, {0, 0});
  static constexpr const char* kMarkerNames[] = {"MarkerBronze", "MarkerSilver", "MarkerGold"};
  for (std::size_t i = 0; i < view->medalMarkers.size(); ++i) {
    Node* marker = widgets::Box(markers, kMarkerNames[i], {0, kMarkerY}, {100, 120});
    marker->SetTouchable(false);
    // The markers take levels 1 to 3; entry 0 of the picture list is not used here.
    auto* image = marker->AddComponent<platform::Image>(MarkerSprite(i + 1));
    image->SetPreserveAspect(true);
    view->medalMarkers[i] = marker;
  }
  // Places the markers at once; until the first fixed step they would otherwise all stand at the
  // bar's left end.
  view->FixedUpdate();
  return view;
}

}  // namespace ui
