/*
 * Shows the played games as a filtered, scrolling list, with the bests of the selected deal and a
 * chart of recent wins. The records stay in games_; shown_ holds indexes into it for the current
 * filter, and selected_ and first_ are positions in shown_, so a list item takes two lookups to
 * reach its record. Build loads the history once, creates the widgets and ends with Refresh, which
 * fills them. From then on the scroll list calls back into the page to draw rows, move the
 * selection and start a replay. The replay handler has to be set before Build, which decides there
 * whether its button shows.
 */
#include "ui/windows/HistoryPage.h"

#include <algorithm>
#include <string>

#include "control/DealBests.h"
#include "control/GameHistory.h"
#include "control/stage/DealOnTable.h"
#include "platform/TextFormat.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/PlayerPrefAPI.h"
#include "ui/StringsConvert.h"
#include "ui/hud/HUDTexts.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

using control::GameRecord;
using platform::Vec2;

constexpr const char* kNoRecord = "—";
// Row and gap together make the 104 unit step used for row placing, the row count and scrolling.
constexpr float kRowHeight = 96.0f;
constexpr float kRowGap = 8.0f;
// The share of a row's width each column takes: deal, result, time, moves.
constexpr std::array<float, 4> kColumnShares{0.40f, 0.24f, 0.18f, 0.18f};

// The fixed text serves both as the pill's caption and as part of its node name.
const char* FilterCaption(control::HistoryFilter filter) {
  switch (filter) {
    case control::HistoryFilter::All:
      return window_texts::kAll.text;
    case control::HistoryFilter::Won:
      return window_texts::kWon.text;
    case control::HistoryFilter::Lost:
      return window_texts::kLost.text;
    case control::HistoryFilter::Solved:
      return window_texts::kSolved.text;
  }
  return "";
}

// The centres of the columns of a row this wide, from its left edge.
std::array<float, 4> ColumnCenters(float width) {
  // For a width of 1000 the left edge starts at -500 and the centres come out at -300, 20, 230 and
  // 410.
  std::array<float, 4> centers{};
  float left = -width / 2;
  for (std::size_t c = 0; c < centers.size(); ++c) {
    centers[c] = left + width * kColumnShares[c] / 2;
    left += width * kColumnShares[c];
  }
  return centers;
}

// For text that is written later as a plain string, such as row cells and the bests title. Follow
// is attached once here, so the code that fills the label needs no language handling; fixed
// captions use Tag instead.
platform::Text* CodeLabel(platform::Node* parent, const std::string& name, Vec2 center, Vec2 size,
                          const widgets::LabelStyle& style) {
  platform::Text* label = widgets::Label(parent, name, "", center, size, style);
  window_texts::Follow(label);
  return label;
}

}  // namespace

std::string HistoryPage::DealText(const GameRecord& game) {
  control::DealOnTable deal;
  // An empty day marks a numbered deal; otherwise the day alone names it and the number is
  // ignored.
  if (game.daily.empty()) {
    deal.kind = control::DealOnTable::Kind::Numbered;
    deal.number = game.deal;
    return hud_texts::DealName(deal);
  }
  // The day as the record keeps it, which is how DealOnTable writes it too.
  return platform::FormatPlaceholders(hud_texts::kDailyDeal.text, {game.daily});
}

std::string HistoryPage::ResultText(const GameRecord& game) {
  switch (game.result) {
    case GameRecord::Result::Won:
      return window_texts::kWon.text;
    case GameRecord::Result::Solved:
      return window_texts::kSolved.text;
    // Lost shares the return after the switch, which also covers a value outside the enum.
    case GameRecord::Result::Lost:
      break;
  }
  return window_texts::kLost.text;
}

// Replacing games_ makes the old indexes meaningless, so shown_, the scroll place and the
// selection are rebuilt with it. It draws nothing itself. Build calls it only the first time, so
// building the view again keeps the filter, scroll place and selection.
void HistoryPage::Load() {
  games_ = control::GameHistory(storage::PlayerPrefAPI::Store()).Load();
  loaded_ = true;
  shown_ = control::HistoryQuery::Newest(games_, filter_);
  first_ = 0;
  selected_ = shown_.empty() ? -1 : 0;
}

// Filters the records already in memory without reading storage again. The old selection is a
// position in the old shown_, so it goes back to the first item, or to -1 when nothing matches.
void HistoryPage::SetFilter(control::HistoryFilter filter) {
  filter_ = filter;
  shown_ = control::HistoryQuery::Newest(games_, filter_);
  first_ = 0;
  selected_ = shown_.empty() ? -1 : 0;
  Refresh();
}

// With shown_ holding {7, 4} and selected_ at 1 this gives games_[4]. The pointer goes into games_
// and must not be kept across a Load.
const GameRecord* HistoryPage::Selected() const {
  if (selected_ < 0 || static_cast<std::size_t>(selected_) >= shown_.size()) return nullptr;
  return &games_[shown_[static_cast<std::size_t>(selected_)]];
}

void HistoryPage::ReplaySelected() {
  const GameRecord* game = Selected();
  if (!game || !replay) return;
  // A copy: the replay closes this window, and the page with it.
  const GameRecord chosen = *game;
  // The handler is copied as well, since the member would be destroyed with the page while it is
  // still running.
  const auto play = replay;
  play(chosen);
}

void HistoryPage::Build(platform::Node& panel, platform::World&, Vec2 size, bool landscape, const Actions& actions) {
  if (!loaded_) Load();
  // Rows from an earlier build would leave old node pointers here and inflate the row count that
  // Refresh hands to the list.
  rows_.clear();
  const float top = size.y / 2 - style::kHeaderHeight;
  const float bottom = -size.y / 2 + 240;  // above the buttons
  // Landscape: the list at the left, the bests over the chart at the right. Portrait: the list
  // over the bests over the chart.
  const float listWidth = landscape ? size.x / 2 - 90 : size.x - 110;
  // For a panel 2000 wide the list is 910 wide around -485, from -940 to -30, and the right column
  // mirrors it from 30 to 940.
  const float listX = landscape ? -size.x / 4 + 15 : 0.0f;
  const float filterY = top - 80;
  const float captionsY = filterY - 95;
  const float listTop = captionsY - 45;
  const float sideHeight = 300.0f;
  const float listBottom = landscape ? bottom : bottom + 2 * sideHeight + 50;
  // Rounding down keeps whole rows inside the room: 700 units give 6 rows, 624 high. The minimum
  // of three applies even where the room is smaller.
  const int rows = std::max(3, static_cast<int>((listTop - listBottom) / (kRowHeight + kRowGap)));
  const float listHeight = static_cast<float>(rows) * (kRowHeight + kRowGap);

  // The filter: one pill per result.
  const float pillWidth = (listWidth - 3 * 24) / 4;
  // Four pills and three gaps of 24 fill the list width exactly: a width of 910 gives pills of
  // 209.5.
  for (std::size_t f = 0; f < kFilters.size(); ++f) {
    const float x = listX - listWidth / 2 + pillWidth / 2 + static_cast<float>(f) * (pillWidth + 24);
    platform::Node* pill = widgets::Rounded(&panel, std::string("Filter") + FilterCaption(kFilters[f]), {x, filterY},
                                            {pillWidth, 90}, style::Row(), 45);
    window_texts::Tag(widgets::Label(pill, "Caption", FilterCaption(kFilters[f]), {0, 2}, {pillWidth - 24, 84},
                                     {style::kSmallSize, style::Ink(), true}));
    // A copy for each pill, captured by value, as the click comes long after the loop. The handler
    // also captures the page, which must outlive these nodes.
    const control::HistoryFilter filter = kFilters[f];
    pill->AddComponent<UiButton>([this, filter] { SetFilter(filter); });
    filterPills_[f] = pill;
  }

  // The column captions.
  const std::array<const char*, 4> captions{window_texts::kDealColumn.text, window_texts::kResult.text, window_texts::kTime.text,
                                            window_texts::kMoves.text};
  // The captions use the same width less 60 and the same shift of 30 to the left as the rows in
  // BuildList, so they stand over their columns. Change both together.
  const auto centers = ColumnCenters(listWidth - 60);
  for (std::size_t c = 0; c < captions.size(); ++c) {
    window_texts::Tag(widgets::Label(&panel, std::string("Column") + std::to_string(c), captions[c],
                                     {listX - 30 + centers[c], captionsY}, {(listWidth - 60) * kColumnShares[c] - 12, 60},
                                     {34, style::InkSoft(), true}));
  }
  BuildList(panel, {listX, listTop - listHeight / 2}, listWidth, rows);
  if (landscape) {
    // The right column runs from the filter's top down to the buttons: the bests, then the chart.
    const float sideX = size.x / 4 - 15;
    // Matches the list's distance from the middle on the other side; the 45 below is half a pill's
    // height, which lines the bests box up with the pills' top edge.
    const float sideTop = filterY + 45;
    BuildBests(panel, {sideX, sideTop - sideHeight / 2}, {listWidth, sideHeight});
    // The chart takes whatever height is left between the bests, after a gap of 40, and the
    // buttons.
    const float chartTop = sideTop - sideHeight - 40;
    BuildChart(panel, {sideX, (chartTop + bottom) / 2}, {listWidth, chartTop - bottom});
  } else {
    // Counted up from the bottom line, the chart takes 0 to 300 and the bests 340 to 640, inside
    // the 650 kept free under the list.
    BuildBests(panel, {0, bottom + sideHeight * 1.5f + 40}, {listWidth, sideHeight});
    BuildChart(panel, {0, bottom + sideHeight / 2}, {listWidth, sideHeight});
  }
  const float buttonsY = -size.y / 2 + 140;
  const float spread = landscape ? 560.0f : 445.0f;
  window_texts::Tag(widgets::Button(&panel, "Statistics", window_texts::kStatistics.text, 0, {-spread, buttonsY}, actions.toFigures));
  UiButton* replayButton = widgets::Button(&panel, "Replay", window_texts::kReplay.text, 1, {0, buttonsY}, [this] { ReplaySelected(); });
  window_texts::Tag(replayButton);
  // Without a handler the button is still built but inactive, and the null pointer makes ShowBests
  // leave it alone.
  replayButton_ = replay ? replayButton : nullptr;
  replayButton->GetNode().SetActive(replay != nullptr);
  window_texts::Tag(widgets::Button(&panel, "Back", window_texts::kBack.text, 2, {spread, buttonsY}, actions.close));
  Refresh();
}

// Makes a fixed set of row nodes that are reused while scrolling; ShowRow writes a record into a
// slot when the list asks for it.
void HistoryPage::BuildList(platform::Node& panel, Vec2 center, float width, int rows) {
  const float height = static_cast<float>(rows) * (kRowHeight + kRowGap);
  // The list's own node takes the pointer over its whole room (rows included: they have no
  // handler of their own), so a drag anywhere on it scrolls.
  platform::Node* room = widgets::Box(&panel, "List", center, {width, height});
  room->AddComponent<platform::RoundedRect>(platform::Color::Clear(), 0.0f);
  const float rowWidth = width - 60;
  const auto centers = ColumnCenters(rowWidth);
  for (int r = 0; r < rows; ++r) {
    // The half step puts the first centre inside the top edge. Six rows in a height of 624 run
    // from 260 down to -260.
    const float y = height / 2 - (kRowHeight + kRowGap) * (static_cast<float>(r) + 0.5f);
    platform::Node* back = widgets::Rounded(room, "Row" + std::to_string(r), {-30, y}, {rowWidth, kRowHeight}, style::Row(), 24);
    back->SetTouchable(false);
    RowLabels labels{back, {}};
    for (std::size_t c = 0; c < labels.cells.size(); ++c) {
      // The deal, written from the left, keeps off the row's rounded edge.
      const float inset = c == 0 ? 24.0f : 0.0f;
      // Taking 24 off the width and moving the centre 12 to the right shifts only the left edge of
      // the deal cell; its right edge stays put.
      labels.cells[c] = CodeLabel(back, "Cell" + std::to_string(c), {centers[c] + inset / 2, 0},
                                  {rowWidth * kColumnShares[c] - 16 - inset, kRowHeight},
                                  {40, style::Ink(), c == 0, c == 0 ? platform::HAlign::Left : platform::HAlign::Center});
    }
    rows_.push_back(labels);
  }
  // The scroll bar at the list's right edge: its track, and a thumb as long as the share shown.
  trackHeight_ = height - kRowGap;
  trackTop_ = height / 2 - kRowGap / 2;
  platform::Node* track = widgets::Rounded(room, "ScrollTrack", {width / 2 - 12, 0}, {14, trackHeight_}, style::Row(), 7);
  track->SetTouchable(false);
  scrollThumb_ = widgets::Rounded(room, "ScrollThumb", {width / 2 - 12, 0}, {14, trackHeight_}, style::InkSoft(), 7);
  scrollThumb_->SetTouchable(false);
  // Centred on the rows and not on the room, hence the same shift of 30 to the left.
  empty_ = widgets::Label(room, "Empty", window_texts::kNoGames.text, {-30, 0}, {rowWidth, kRowHeight * 2},
                          {style::kBodySize, style::InkSoft(), false, platform::HAlign::Center, true});
  window_texts::Tag(empty_);

  list_ = room->AddComponent<ScrollList>();
  list_->showRow = [this](int slot, int item, bool selected) { ShowRow(slot, item, selected); };
  // The item is a position in shown_, the same numbering that Selected() expects.
  list_->onSelect = [this](int item) {
    selected_ = item;
    ShowBests();
  };
  list_->onActivate = [this](int) { ReplaySelected(); };
  // Keeping the first item lets Refresh hand the list the same place again after the view is
  // rebuilt.
  list_->onScrolled = [this](int first, int items, int rowsShown) {
    first_ = first;
    ShowScrollBar(first, items, rowsShown);
  };
  // With no handler set, the list counts as having the keys.
  list_->hasKeys = [this] { return !hasKeys || hasKeys(); };
}

void HistoryPage::BuildBests(platform::Node& panel, Vec2 center, Vec2 size) {
  platform::Node* box = widgets::Rounded(&panel, "Bests", center, size, style::Row(), 36);
  // The title, losing move and values start empty and are filled by ShowBests.
  bestsTitle_ = CodeLabel(box, "Title", {0, size.y / 2 - 45}, {size.x - 60, 60}, {42, style::Ink(), true});
  // The move that lost the selected game, when the check found one.
  losingMove_ = widgets::Label(box, "LosingMove", "", {0, size.y / 2 - 100}, {size.x - 60, 44}, {30, style::InkSoft()});
  // These captions must stay in the order of the values array in ShowBests, as the two are matched
  // by index alone.
  const std::array<const char*, 5> captions{window_texts::kAttempts.text, window_texts::kWins.text,
                                            window_texts::kFewestMoves.text, window_texts::kBestTime.text,
                                            window_texts::kBestScore.text};
  const float cell = (size.x - 40) / 5;
  for (std::size_t c = 0; c < captions.size(); ++c) {
    // Subtracting 2 centres the five cells on the box: for a width of 910 a cell is 174 and the
    // centres run from -348 to 348.
    const float x = (static_cast<float>(c) - 2.0f) * cell;
    bestValues_[c] = widgets::Label(box, "Value" + std::to_string(c), "", {x, -25}, {cell - 10, 70},
                                    {style::kBodySize, style::Ink(), true});
    window_texts::Tag(widgets::Label(box, "Caption" + std::to_string(c), captions[c], {x, -size.y / 2 + 55},
                                     {cell - 10, 80}, {30, style::InkSoft(), false, platform::HAlign::Center, true}));
  }
}

// Takes its wins from all of games_, so the filter has no effect on it. It is drawn once per Build
// and Refresh does not touch it.
void HistoryPage::BuildChart(platform::Node& panel, Vec2 center, Vec2 size) {
  platform::Node* box = widgets::Rounded(&panel, "Chart", center, size, style::Row(), 36);
  window_texts::Tag(widgets::Label(box, "Title", window_texts::kRecentWins.text, {0, size.y / 2 - 45}, {size.x - 60, 60},
                                   {36, style::InkSoft(), true}));
  const auto wins = control::HistoryQuery::RecentWins(games_);
  if (wins.empty()) {
    window_texts::Tag(widgets::Label(box, "Empty", window_texts::kNoWins.text, {0, -20}, {size.x - 60, 80},
                                     {40, style::InkSoft()}));
    return;
  }
  // Two small bar charts side by side, each scaled to its own highest value.
  const float chartWidth = (size.x - 100) / 2;
  const float chartHeight = size.y - 170;
  const float baseY = -size.y / 2 + 30;
  struct Series {
    const char* name;
    const char* caption;
    platform::Color color;
    // A plain function pointer is enough because the lambdas below capture nothing.
    int (*value)(const control::HistoryQuery::WinPoint&);
  };
  const Series series[] = {
      {"Time", window_texts::kTime.text, style::Felt(), [](const control::HistoryQuery::WinPoint& p) { return p.seconds; }},
      {"Moves", window_texts::kMoves.text, platform::Color::FromHex(0x2B74D1),
       [](const control::HistoryQuery::WinPoint& p) { return p.moves; }}};
  // Divided by the chart's full number of wins, not by those found, so bars keep their width and a
  // short history leaves the right side empty.
  const float slot = chartWidth / static_cast<float>(control::HistoryQuery::kChartWins);
  for (int s = 0; s < 2; ++s) {
    const float left = -size.x / 2 + 40 + static_cast<float>(s) * (chartWidth + 20);
    // Starting at 1 keeps the division below from being by zero when every value is 0.
    int highest = 1;
    for (const auto& p : wins) highest = std::max(highest, series[s].value(p));
    platform::Node* chart = widgets::Box(box, std::string(series[s].name) + "Chart", {left + chartWidth / 2, baseY + chartHeight / 2},
                                         {chartWidth, chartHeight});
    chart->SetTouchable(false);
    for (std::size_t i = 0; i < wins.size(); ++i) {
      // The top 60 units are kept for the caption, and 4 is the least height, so a zero still
      // shows. In a chart 130 high, a value of 60 against a highest of 120 gives a bar of 35.
      const float h = std::max(4.0f, (chartHeight - 60) * static_cast<float>(series[s].value(wins[i])) / static_cast<float>(highest));
      const float x = -chartWidth / 2 + slot * (static_cast<float>(i) + 0.5f);
      platform::Node* bar = widgets::Rounded(chart, "Bar" + std::to_string(i), {x, -chartHeight / 2 + h / 2},
                                             {std::max(2.0f, slot - 4), h}, series[s].color, 2);
      bar->SetTouchable(false);
    }
    // The first series holds seconds and is written as a time, the second is a plain count.
    const std::string top = s == 0 ? StringsConvert::ConvertToMinutesSeconds(highest) : std::to_string(highest);
    platform::Text* caption = widgets::Label(chart, "Caption", series[s].caption, {-chartWidth / 4, chartHeight / 2 - 20},
                                             {chartWidth / 2, 50}, {32, series[s].color, true, platform::HAlign::Left});
    window_texts::Tag(caption);
    widgets::Label(chart, "Highest", top, {chartWidth / 4, chartHeight / 2 - 20}, {chartWidth / 2, 50},
                   {32, style::InkSoft(), false, platform::HAlign::Right});
  }
}

// Brings the existing widgets in line with the filter, list and selection. Each one is tested
// first, so parts that are not there are skipped.
void HistoryPage::Refresh() {
  for (std::size_t f = 0; f < kFilters.size(); ++f) {
    platform::Node* pill = filterPills_[f];
    if (!pill) continue;
    const bool on = kFilters[f] == filter_;
    if (auto* fill = pill->GetComponent<platform::RoundedRect>()) fill->SetColor(on ? style::Felt() : style::Row());
    if (platform::Node* caption = pill->FindChild("Caption")) {
      if (auto* text = caption->GetComponent<platform::Text>()) text->SetColor(on ? platform::Color::White() : style::Ink());
    }
  }
  if (empty_) empty_->GetNode().SetActive(shown_.empty());
  // The list learns only counts and positions; the records reach it through ShowRow.
  if (list_) list_->Setup(static_cast<int>(shown_.size()), static_cast<int>(rows_.size()), kRowHeight + kRowGap, first_, selected_);
  ShowBests();
}

// The slot is a row on screen and the item a position in shown_. A negative item hides a row left
// over at the end of a short list. The item has no upper check here, so the count given to Setup
// has to match shown_.
void HistoryPage::ShowRow(int slot, int item, bool selected) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= rows_.size()) return;
  RowLabels& row = rows_[static_cast<std::size_t>(slot)];
  row.back->SetActive(item >= 0);
  if (item < 0) return;
  const GameRecord& game = games_[shown_[static_cast<std::size_t>(item)]];
  const std::array<std::string, 4> cells{DealText(game), ResultText(game), StringsConvert::ConvertToMinutesSeconds(game.seconds),
                                         std::to_string(game.moves)};
  const platform::Color ink = selected ? platform::Color::White() : style::Ink();
  for (std::size_t c = 0; c < cells.size(); ++c) {
    // Text and colours are all rewritten, since the slot may have shown another game or the
    // selection before.
    row.cells[c]->SetString(cells[c]);
    row.cells[c]->SetColor(ink);
  }
  if (auto* fill = row.back->GetComponent<platform::RoundedRect>()) fill->SetColor(selected ? style::Felt() : style::Row());
}

// Runs on every change of selection and at the end of Refresh. The title stands for the whole
// bests box: BuildBests makes it together with the value labels, so those need no check of their
// own.
void HistoryPage::ShowBests() {
  const GameRecord* game = Selected();
  // Greyed rather than hidden without a game: the window's controls are the same whatever the
  // history holds.
  if (replayButton_) replayButton_->SetInteractable(game != nullptr);
  if (!bestsTitle_) return;
  if (losingMove_) {
    // Copied out of the record so that the function handed to ShowWords does not depend on the
    // game pointer. Without a move it gives empty text.
    const std::optional<control::LosingMove> move = game ? game->losingMove : std::nullopt;
    widgets::ShowWords(losingMove_, [move] {
      return move ? hud_texts::MoveWords(*move, hud_texts::kMoveSentence) : std::string();
    });
  }
  if (!game) {
    bestsTitle_->SetString("");
    for (platform::Text* value : bestValues_) value->SetString(kNoRecord);
    return;
  }
  // Given the whole history and not shown_, so the filter does not change the figures.
  const control::DealBests bests = control::DealBests::Of(games_, *game);
  bestsTitle_->SetString(DealText(*game));
  // Only a missing value becomes a dash; a real 0 is written as 0.
  const auto or_dash = [](const std::optional<int>& v, bool time) {
    if (!v) return std::string(kNoRecord);
    return time ? StringsConvert::ConvertToMinutesSeconds(*v) : std::to_string(*v);
  };
  const std::array<std::string, 5> values{std::to_string(bests.attempts), std::to_string(bests.wins),
                                          or_dash(bests.fewestMoves, false), or_dash(bests.bestSeconds, true),
                                          or_dash(bests.bestScore, false)};
  for (std::size_t c = 0; c < values.size(); ++c) bestValues_[c]->SetString(values[c]);
}

void HistoryPage::ShowScrollBar(int first, int items, int rows) {
  if (!scrollThumb_) return;
  // When all items fit the thumb is hidden, which also keeps the division by items - rows below
  // away from zero.
  const bool needed = items > rows;
  scrollThumb_->SetActive(needed);
  if (!needed) return;
  // The length is the share of items in view, but at least 40 units. A track of 616 with 6 of 24
  // items showing gives 154.
  const float length = std::max(40.0f, trackHeight_ * static_cast<float>(rows) / static_cast<float>(items));
  const float travel = trackHeight_ - length;
  const float share = static_cast<float>(first) / static_cast<float>(items - rows);
  scrollThumb_->SetSize({14, length});
  // The travel is what the clamped length leaves over, so the last position ends exactly at the
  // track's bottom. In the same example the travel is 462; first item 9 of a possible 18 is half
  // way, and the thumb's centre lands at 308 - 77 - 231 = 0.
  scrollThumb_->SetLocalPosition(scrollThumb_->LocalPosition().x, trackTop_ - length / 2 - travel * share);
}

}  // namespace ui
