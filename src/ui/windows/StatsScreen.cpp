/*
 * Fills a pop-up window with one of two pages, the statistics figures or the history of games, and
 * rebuilds it when the page changes. The builder registered in BuildTemplate runs for every view:
 * it reads the current page, lays out the panel for the orientation and, for the figures, calls
 * Init afterwards. The layout functions store fresh label pointers in the screen's public fields,
 * and Init and CountCrowns write texts through those pointers, so building has to come before
 * filling. The numbers themselves stay in StatsSettings and the preference store, which lets a
 * view be thrown away and built again without losing them.
 */
#include "ui/windows/StatsScreen.h"

#include <algorithm>
#include <string>

#include "control/StatsSettings.h"
#include "daily/CalendarDate.h"
#include "daily/CalendarIOManager.h"
#include "daily/DateSource.h"
#include "platform/PrefStore.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "ui/PopUpAnimator.h"
#include "ui/PopUpManager.h"
#include "ui/StringsConvert.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSprites.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/HistoryPage.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

// The label pointers are null until a view has bound them, so a value without a label is skipped.
void SetText(platform::Text* label, const std::string& text) {
  if (label) label->SetString(text);
}

constexpr const char* kNoRecord = "—";

// Crowns of one month: the days marked 1.
int MonthCrowns(int month, int year) {
  const platform::IPrefStore& store = storage::PlayerPrefAPI::Store();
  int marks = 0;
  // Days count from 0 in the mark keys, so a month of 31 days reads 0 to 30. A day without a
  // stored mark reads as 0 and adds nothing.
  for (int d = 0; d < daily::DaysInMonth(month, year); ++d) {
    if (store.GetInt(storage::PrefKeys::MonthDayMark(d, month, year), 0) == 1) ++marks;
  }
  return marks;
}

}  // namespace

// Runs after every build of the figures page and again after a reset, so it has to overwrite every
// label, including those that go back to a dash. The win rates are recomputed first because the
// loop below reads them.
void StatsScreen::Init() {
  control::StatsSettings& stats = control::StatsSettings::Instance();
  stats.RecomputeWinRates();
  for (int slot = 0; slot < COUNT_GAME_TYPE; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    const StatsGroup& group = statsGroups[i];
    SetText(group.GamesPlayed, std::to_string(stats.gamesPlayed[i]));
    SetText(group.GamesWon, std::to_string(stats.gamesWon[i]));
    SetText(group.WinRate, StringsConvert::ConcatPersent(stats.winRate[i]));
    // A difficulty never won has no best time and no fewest moves: a dash, not a record of 0.
    const bool won = stats.gamesWon[i] > 0;
    // Two values stand for no move record, 0 and kNoMoves, and both show the dash. A slot with
    // gamesWon at 0 shows dashes for time and moves whatever those fields hold.
    const int moves = stats.moves[i];
    SetText(group.ShortestTime,
            won && stats.shortestTime[i] > 0 ? StringsConvert::ConvertToMinutesSeconds(stats.shortestTime[i]) : kNoRecord);
    SetText(group.Moves, won && moves > 0 && moves != control::StatsSettings::kNoMoves ? std::to_string(moves) : kNoRecord);
  }
  CountCrowns();
}

// Both totals start from 0 because this runs again with every Init; without that, each rebuild of
// the view would add the same crowns once more.
void StatsScreen::CountCrowns() {
  crowns = 0;
  tropy = 0;
  const daily::CalendarDate today = daily::DateSource::Today();
  // No mark can be older than the calendar itself, whatever the stored start year says.
  const int startYear = std::max(storage::GameSettings::instance().startYear, daily::CalendarIOManager::kFirstYear);
  auto count = [this](int month, int year) {
    const int marks = MonthCrowns(month, year);
    crowns += marks;
    // The limit itself is not enough: 9 marked days give no trophy and 10 give one. A month gives
    // at most one trophy, however many crowns it has.
    if (marks > kCrownsForTrophy) ++tropy;
  };
  // Past years count all twelve months; the current year is left to the loop below, which stops at
  // today's month. A start year equal to or after the current one skips this loop, and the current
  // year is still counted.
  for (int year = startYear; year < today.year; ++year) {
    for (int month = 1; month <= 12; ++month) count(month, year);
  }
  for (int month = 1; month <= today.month; ++month) count(month, today.year);
  SetText(textCrowns, std::to_string(crowns));
  SetText(textTropy, std::to_string(tropy));
}

void StatsScreen::OnResetStats() {
  PopUpManager* manager = PopUpManager::instance();
  if (!manager) return;
  // The dialog's callback runs later, when the screen may already be gone, so the watch is taken
  // now and captured with it.
  const platform::Lifetime::Watch alive = Watcher();
  manager->ShowDialog("RESET STATS", "Delete all stats data.\nAre you sure?",
                      {{"Ok", 2,
                        [this, alive] {
                          // The statistics belong to a shared object and are reset even if the
                          // screen no longer exists. Only the refresh through Init touches the
                          // screen, hence the check of the watch before it.
                          control::StatsSettings::Instance().ResetAllStats();
                          if (!alive.expired()) Init();
                          PopUpManager::instance()->Close();
                        }},
                       {"Cancel", 0, [] { PopUpManager::instance()->Close(); }}});
}

void StatsScreen::OnBack() {
  if (PopUpManager* manager = PopUpManager::instance()) manager->Close();
}

namespace {

// Brings the class constant into reach of the free functions below. The names and accents are
// sized by it, but the landscape width, its centring and the height reserved above the awards are
// written for exactly three groups, so another difficulty means changing those too.
constexpr int COUNT_GAME_TYPE = StatsScreen::COUNT_GAME_TYPE;
const char* const kGroupNames[COUNT_GAME_TYPE] = {"EASY", "MEDIUM", "HARD"};
const char* const kCaptions[5] = {"Played", "Won", "Win rate", "Best time", "Fewest moves"};

platform::Color Accent(int group) {
  static const platform::Color accents[COUNT_GAME_TYPE] = {
      platform::Color::FromHex(0x2C9C4B), platform::Color::FromHex(0x2B74D1), platform::Color::FromHex(0xC0392B)};
  return accents[group];
}

// Returns the address of the pointer field, not the label, so that a layout can store its new
// label there. The order must match kCaptions, or figures would appear under the wrong caption; c
// runs from 0 to 4.
platform::Text** GroupValue(StatsGroup& group, int c) {
  platform::Text** values[5] = {&group.GamesPlayed, &group.GamesWon, &group.WinRate, &group.ShortestTime, &group.Moves};
  return values[c];
}

// Positions are offsets from the parent's centre with y pointing up. The name pill, 260 wide and
// centred 170 from the card's left edge, therefore begins 40 inside it. The card is returned for
// the caller to place its figures on.
platform::Node* GroupCard(platform::Node* panel, int g, platform::Vec2 center, platform::Vec2 size) {
  platform::Node* card = widgets::Rounded(panel, std::string("Group") + kGroupNames[g], center, size, style::Row(), 36);
  platform::Node* pill =
      widgets::Rounded(card, "Name", {-size.x / 2 + 170, size.y / 2 - 60}, {260, 76}, Accent(g), 38);
  window_texts::Tag(
      widgets::Label(pill, "Text", kGroupNames[g], {0, 2}, {250, 76}, {style::kSmallSize, platform::Color::White(), true}));
  return card;
}

// Portrait: the three difficulties one under another, each a row of five figures.
void PortraitGroups(platform::Node* panel, StatsScreen& screen, platform::Vec2 size, float top) {
  const float groupHeight = 380.0f;
  for (int g = 0; g < COUNT_GAME_TYPE; ++g) {
    // Centres lie 416 apart, a card of 380 plus a gap of 36: the first is at top - 190, the last
    // at top - 1022, and the last card ends at top - 1212.
    const float y = top - groupHeight / 2 - static_cast<float>(g) * (groupHeight + 36);
    platform::Node* card = GroupCard(panel, g, {0, y}, {size.x - 110, groupHeight});
    StatsGroup& group = screen.statsGroups[static_cast<std::size_t>(g)];
    const float cell = (size.x - 150) / 5;
    for (int c = 0; c < 5; ++c) {
      // Column 2 sits in the middle. With a panel 1340 wide a cell is 238, so the columns stand at
      // -476, -238, 0, 238 and 476, within a card 1230 wide.
      const float x = (static_cast<float>(c) - 2.0f) * cell;
      *GroupValue(group, c) = widgets::Label(card, std::string("Value") + std::to_string(c), "", {x, -10}, {cell, 110},
                                             {style::kTitleSize, style::Ink(), true});
      window_texts::Tag(widgets::Label(card, std::string("Caption") + std::to_string(c), kCaptions[c], {x, -110},
                                       {cell, 60}, {34, style::InkSoft()}));
    }
  }
}

// Landscape: the three difficulties side by side, each a list of five figures.
void LandscapeGroups(platform::Node* panel, StatsScreen& screen, platform::Vec2 size, float top, float height) {
  const float gap = 36.0f;
  const float width = (size.x - 110 - 2 * gap) / 3;
  const float rowStep = 82.0f;
  for (int g = 0; g < COUNT_GAME_TYPE; ++g) {
    // Group 1 takes the centre and the others stand one width and gap to either side. On a panel
    // 2160 wide, a card is about 659 wide and the outer centres are at about -695 and 695.
    const float x = (static_cast<float>(g) - 1.0f) * (width + gap);
    platform::Node* card = GroupCard(panel, g, {x, top - height / 2}, {width, height});
    StatsGroup& group = screen.statsGroups[static_cast<std::size_t>(g)];
    for (int c = 0; c < 5; ++c) {
      // With a height of 560 the rows run from 130 down to -198. The first row's box reaches up to
      // 171, just below the name pill, which ends at 182; the last reaches down to -239, inside
      // the card's edge at -280.
      const float y = height / 2 - 150 - static_cast<float>(c) * rowStep;
      window_texts::Tag(widgets::Label(card, std::string("Caption") + std::to_string(c), kCaptions[c],
                                       {-width / 4 + 10, y}, {width / 2 - 20, rowStep},
                                       {40, style::InkSoft(), false, platform::HAlign::Left}));
      *GroupValue(group, c) = widgets::Label(card, std::string("Value") + std::to_string(c), "", {width / 4 - 10, y},
                                             {width / 2 - 20, rowStep},
                                             {style::kTitleSize - 8, style::Ink(), true, platform::HAlign::Right});
    }
  }
}

// Binds the two count labels to the screen through pointers to its fields. They read 0 only until
// Init, which follows the build, calls CountCrowns.
void Awards(platform::Node* panel, StatsScreen& screen, float y) {
  struct Award {
    const char* sprite;
    const char* caption;
    platform::Text** value;
    float x;
  };
  const Award awards[] = {{UiSprites::kCrown, "Crowns", &screen.textCrowns, -300},
                          {UiSprites::kTrophy, "Trophies", &screen.textTropy, 300}};
  for (const Award& a : awards) {
    platform::Node* icon = widgets::Box(panel, std::string(a.caption) + "Icon", {a.x - 170, y}, {130, 130});
    icon->AddComponent<platform::Image>(a.sprite);
    *a.value = widgets::Label(panel, std::string(a.caption) + "Count", "0", {a.x + 10, y + 24}, {200, 90},
                              {style::kTitleSize + 8, style::Ink(), true, platform::HAlign::Left});
    window_texts::Tag(widgets::Label(panel, std::string(a.caption) + "Caption", a.caption, {a.x + 10, y - 44},
                                     {200, 60}, {style::kSmallSize, style::InkSoft(), false, platform::HAlign::Left}));
  }
}

}  // namespace

void StatsScreen::BuildTemplate(platform::Node& window) {
  // Both components are added before the layout is attached, because the builder captures the
  // screen and BuildHistory looks up the HistoryPage and uses it without a null check.
  auto* screen = window.AddComponent<StatsScreen>();
  window.AddComponent<HistoryPage>();
  // The figures are read again into every view: a turn of the window keeps them.
  screen->layout_ = WindowLayout::Attach(window, [screen](platform::Node& w) {
    if (screen->page_ == Page::History) {
      BuildHistory(w, *screen);
      return;
    }
    BuildView(w, *screen);
    screen->Init();
  });
}

void StatsScreen::ShowPage(Page page) {
  // The page is stored before the rebuild because the builder chooses by it. It lives in the
  // screen and not in the view, so a rebuild for another orientation stays on the history.
  page_ = page;
  if (layout_) layout_->Rebuild();
}

void StatsScreen::BuildHistory(platform::Node& window, StatsScreen& screen) {
  using platform::Vec2;
  platform::World& world = *window.GetWorld();
  const bool landscape = world.GetOrientation() == platform::Orientation::Landscape;
  const Vec2 size = landscape ? Vec2{2160, 1280} : Vec2{1340, 2020};
  widgets::Backdrop(&window, world);
  platform::Node* panel = widgets::Panel(&window, world, size, window_texts::kHistoryTitle.text);
  window_texts::TagTitle(panel);
  StatsScreen* self = &screen;
  widgets::CloseButton(panel, size, [self] { self->OnBack(); });
  HistoryPage* history = window.GetComponent<HistoryPage>();
  PopUpManager* manager = PopUpManager::instance();
  history->replay = manager ? manager->services.replayGame : nullptr;
  const platform::Lifetime::Watch alive = window.Watcher();
  platform::Node* node = &window;
  // True only while this window is the front pop-up, so a dialog on top of it takes the keys away.
  // The node is only compared, never followed, and the watch rules out another node that has come
  // to stand at the same address.
  history->hasKeys = [node, alive] {
    PopUpManager* m = PopUpManager::instance();
    const PopUpData* front = m && m->animator ? m->animator->Front() : nullptr;
    return !alive.expired() && front && front->obj == node;
  };
  history->Build(*panel, world, size, landscape,
                 {[self] { self->ShowPage(Page::Figures); }, [self] { self->OnBack(); }});
}

void StatsScreen::BuildView(platform::Node& window, StatsScreen& view) {
  using platform::Vec2;
  StatsScreen* screen = &view;
  platform::World& world = *window.GetWorld();
  // A landscape window is too short for three rows of figures: they stand side by side there.
  const bool landscape = world.GetOrientation() == platform::Orientation::Landscape;
  const Vec2 size = landscape ? Vec2{2160, 1280} : Vec2{1340, 2020};
  widgets::Backdrop(&window, world);
  platform::Node* panel = widgets::Panel(&window, world, size, "STATISTICS");
  window_texts::TagTitle(panel);
  widgets::CloseButton(panel, size, [screen] { screen->OnBack(); });

  const float top = size.y / 2 - style::kHeaderHeight - 40;
  float awardsY = 0.0f;
  if (landscape) {
    const float height = 560.0f;
    LandscapeGroups(panel, *screen, size, top, height);
    // The awards are centred 130 below the cards' lower edge; their icons are 130 high, which
    // leaves 65 free.
    awardsY = top - height - 130;
  } else {
    PortraitGroups(panel, *screen, size, top - 20);
    // Repeats the card height 380 and gap 36 of PortraitGroups, so they must change together. The
    // result is top - 1398, while the last card ends at top - 1232, which leaves 101 between it
    // and the icons.
    awardsY = top - 20 - 380.0f / 2 - 3 * (380.0f + 36) + 60;
  }
  Awards(panel, *screen, awardsY);

  const float buttonsY = -size.y / 2 + 140;
  const float spread = landscape ? 560.0f : 445.0f;
  window_texts::Tag(widgets::Button(panel, "Reset", "Reset Stats", 0, {-spread, buttonsY}, [screen] { screen->OnResetStats(); }));
  window_texts::Tag(widgets::Button(panel, "History", window_texts::kHistory.text, 1, {0, buttonsY},
                                    [screen] { screen->ShowPage(Page::History); }));
  window_texts::Tag(widgets::Button(panel, "Back", "Back", 2, {spread, buttonsY}, [screen] { screen->OnBack(); }));
}

}  // namespace ui
