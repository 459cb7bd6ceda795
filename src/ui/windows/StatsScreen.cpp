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
#include "ui/PopUpManager.h"
#include "ui/StringsConvert.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSprites.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"

namespace ui {
namespace {

void SetText(platform::Text* label, const std::string& text) {
  if (label) label->SetString(text);
}

// Crowns of one month: the days marked 1.
int MonthCrowns(int month, int year) {
  const platform::IPrefStore& store = storage::PlayerPrefAPI::Store();
  int marks = 0;
  for (int d = 0; d < daily::DaysInMonth(month, year); ++d) {
    if (store.GetInt(storage::PrefKeys::MonthDayMark(d, month, year), 0) == 1) ++marks;
  }
  return marks;
}

}  // namespace

void StatsScreen::Init() {
  control::StatsSettings& stats = control::StatsSettings::Instance();
  stats.RecomputeWinRates();
  for (int slot = 0; slot < COUNT_GAME_TYPE; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    const StatsGroup& group = statsGroups[i];
    SetText(group.GamesPlayed, std::to_string(stats.gamesPlayed[i]));
    SetText(group.GamesWon, std::to_string(stats.gamesWon[i]));
    SetText(group.WinRate, StringsConvert::ConcatPersent(stats.winRate[i]));
    SetText(group.ShortestTime, StringsConvert::ConvertToMinutesSeconds(stats.shortestTime[i]));
    const int moves = stats.moves[i];
    SetText(group.Moves, moves == control::StatsSettings::kNoMoves ? "0" : std::to_string(moves));
  }
  CountCrowns();
}

void StatsScreen::CountCrowns() {
  crowns = 0;
  tropy = 0;
  const daily::CalendarDate today = daily::DateSource::Today();
  // No mark can be older than the calendar itself, whatever the stored start year says.
  const int startYear = std::max(storage::GameSettings::instance().startYear, daily::CalendarIOManager::kFirstYear);
  auto count = [this](int month, int year) {
    const int marks = MonthCrowns(month, year);
    crowns += marks;
    if (marks > kCrownsForTrophy) ++tropy;
  };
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
  const platform::Lifetime::Watch alive = Watcher();
  manager->ShowDialog("RESET STATS", "Delete all stats data.\nAre you sure?",
                      {{"Ok", 2,
                        [this, alive] {
                          control::StatsSettings::Instance().ResetAllStats();
                          if (!alive.expired()) Init();
                          PopUpManager::instance()->Close();
                        }},
                       {"Cancel", 0, [] { PopUpManager::instance()->Close(); }}});
}

void StatsScreen::OnBack() {
  if (PopUpManager* manager = PopUpManager::instance()) manager->Close();
}

void StatsScreen::BuildTemplate(platform::Node& window) {
  using platform::Vec2;
  platform::World& world = *window.GetWorld();
  const Vec2 size{1340, 2020};
  widgets::Backdrop(&window, world);
  platform::Node* panel = widgets::Panel(&window, world, size, "STATISTICS");
  auto* screen = window.AddComponent<StatsScreen>();
  widgets::CloseButton(panel, size, [screen] { screen->OnBack(); });

  const char* names[COUNT_GAME_TYPE] = {"EASY", "MEDIUM", "HARD"};
  const platform::Color accents[COUNT_GAME_TYPE] = {platform::Color::FromHex(0x2C9C4B), platform::Color::FromHex(0x2B74D1),
                                                    platform::Color::FromHex(0xC0392B)};
  const char* captions[5] = {"Played", "Won", "Win rate", "Best time", "Fewest moves"};
  const float groupHeight = 380.0f;
  const float firstY = size.y / 2 - style::kHeaderHeight - 60 - groupHeight / 2;
  for (int g = 0; g < COUNT_GAME_TYPE; ++g) {
    const float y = firstY - static_cast<float>(g) * (groupHeight + 36);
    platform::Node* card = widgets::Rounded(panel, std::string("Group") + names[g], {0, y},
                                            {size.x - 110, groupHeight}, style::Row(), 36);
    platform::Node* pill = widgets::Rounded(card, "Name", {-(size.x - 110) / 2 + 170, groupHeight / 2 - 60},
                                            {260, 76}, accents[g], 38);
    widgets::Label(pill, "Text", names[g], {0, 2}, {250, 76}, {style::kSmallSize, platform::Color::White(), true});
    StatsGroup& group = screen->statsGroups[static_cast<std::size_t>(g)];
    platform::Text** values[5] = {&group.GamesPlayed, &group.GamesWon, &group.WinRate, &group.ShortestTime,
                                  &group.Moves};
    const float cell = (size.x - 150) / 5;
    for (int c = 0; c < 5; ++c) {
      const float x = (static_cast<float>(c) - 2.0f) * cell;
      *values[c] = widgets::Label(card, std::string("Value") + std::to_string(c), "", {x, -10}, {cell, 110},
                                  {style::kTitleSize, style::Ink(), true});
      widgets::Label(card, std::string("Caption") + std::to_string(c), captions[c], {x, -110}, {cell, 60},
                     {34, style::InkSoft()});
    }
  }

  const float awardsY = firstY - 3 * (groupHeight + 36) + 60;
  struct Award {
    const char* sprite;
    const char* caption;
    platform::Text** value;
    float x;
  };
  const Award awards[] = {{UiSprites::kCrown, "Crowns", &screen->textCrowns, -300},
                          {UiSprites::kTrophy, "Trophies", &screen->textTropy, 300}};
  for (const Award& a : awards) {
    platform::Node* icon = widgets::Box(panel, std::string(a.caption) + "Icon", {a.x - 170, awardsY}, {130, 130});
    icon->AddComponent<platform::Image>(a.sprite);
    *a.value = widgets::Label(panel, std::string(a.caption) + "Count", "0", {a.x + 10, awardsY + 24}, {200, 90},
                              {style::kTitleSize + 8, style::Ink(), true, platform::HAlign::Left});
    widgets::Label(panel, std::string(a.caption) + "Caption", a.caption, {a.x + 10, awardsY - 44}, {200, 60},
                   {style::kSmallSize, style::InkSoft(), false, platform::HAlign::Left});
  }

  const float buttonsY = -size.y / 2 + 140;
  widgets::Button(panel, "Reset", "Reset Stats", 0, {-260, buttonsY}, [screen] { screen->OnResetStats(); });
  widgets::Button(panel, "Back", "Back", 2, {260, buttonsY}, [screen] { screen->OnBack(); });
  screen->Init();
}

}  // namespace ui
