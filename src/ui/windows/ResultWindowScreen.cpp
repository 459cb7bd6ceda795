/*
 * Shows the result of a finished game and saves the settings. Init only stores the data; Build
 * puts it into the view and, for a won game with records, pops the badge in after a short wait.
 * The view itself comes from a layout callback that builds a portrait or landscape panel and
 * stores its labels and nodes in the screen's fields. Because a rebuild replaces those nodes, the
 * data stays in the screen and ShowContents fills each new view from it. A view must therefore be
 * built before Build runs.
 */
#include "ui/windows/ResultWindowScreen.h"

#include <array>
#include <string>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "ui/PopUpManager.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/UiSprites.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

// Null when there is no PopUpManager; DeviceVertical and SaveSettings each have a fallback for
// that.
const WindowServices* Services() {
  PopUpManager* manager = PopUpManager::instance();
  return manager ? &manager->services : nullptr;
}

void SetText(platform::Text* label, const std::string& text) {
  if (label) label->SetString(text);
}

}  // namespace

void ResultWindowScreen::Init(const std::string& title, const std::vector<ResultTextLineData>& lines,
                              bool /*isAwarded*/, const std::vector<ResultButtonData>& buttonList) {
  titleData = title;
  // Words left from an earlier result would win over the new title in ShowContents, so a caller
  // that wants words sets them after Init.
  titleWords = nullptr;
  listData = lines;
  buttonData = buttonList;
  isTitle = !title.empty();
  isList = !lines.empty();
  // Read once here, so the heading, marks and badge keep agreeing even if the game setting changes
  // while the window is open.
  isWin = storage::GameSettings::instance().isGameWon;
}

platform::Routine ResultWindowScreen::Build() {
  ShowContents();
  // Storing the opposite makes the next Update see a change and set the window's scale to 1.
  isVertical = !DeviceVertical();
  if (isWin && RecordCount() > 0) {
    if (!eff_HighScrore) co_return;
    // PlayHighScore reads the badge from the field after this wait, so if the view is rebuilt
    // meanwhile, the new view's badge is the one animated.
    co_await platform::WaitForSeconds(0.5);
    PlayHighScore();
    SaveSettings();
    co_return;
  }
  SaveSettings();
}

// Runs from Build and again after a rebuild, so it must be repeatable: labels are overwritten, and
// buttons are made only when the list is empty.
void ResultWindowScreen::ShowContents() {
  SetText(headingText, isWin ? "YOU WON!" : "GAME OVER");
  if (titleWords && dealText) {
    widgets::ShowWords(dealText, titleWords);
  } else {
    SetText(dealText, titleData);
  }
  if (isList) {
    ShowLine(0, currentScoreText, bestScoreText);
    ShowLine(1, currentTimeText, bestTimeText);
    ShowLine(2, currentMovesText, bestMovesText);
  }
  for (std::size_t i = 0; i < noteTexts.size(); ++i) {
    const std::size_t line = 3 + i;
    platform::Text* note = noteTexts[i];
    note->GetNode().SetActive(line < listData.size());
    if (line >= listData.size()) continue;
    note->SetString(listData[line].text1);
    note->SetColor(listData[line].colorText1);
  }
  // Without this check a second call on the same view would add every button to the row again.
  if (buttons.empty()) {
    for (const ResultButtonData& data : buttonData) {
      ResultButtonIniter* button = ResultButtonIniter::Make(buttonsRT);
      button->GetNode().SetLocalPosition(0, 0);
      button->GetNode().SetLocalScale(1.0f);
      button->Show(data);
      buttons.push_back(button);
    }
    // Waits until all buttons have their captions, as each width depends on the others in the row.
    ResultButtonIniter::LayoutRow(buttonsRT, rowWidth);
  }
  // Tells the layout callback that there are results to put back into a rebuilt view.
  shown_ = true;
}

// The index picks the line, the row and the mark alike, so listData and recordMarks must both run
// score, time, moves. A missing line leaves its row as it was built.
void ResultWindowScreen::ShowLine(std::size_t index, platform::Text* current, platform::Text* best) const {
  if (index >= listData.size()) return;
  SetText(current, listData[index].text1);
  SetText(best, listData[index].text2);
  // A won game's new record is marked in its own row.
  if (platform::Node* mark = index < recordMarks.size() ? recordMarks[index] : nullptr) {
    // A lost game shows no mark, even on a line flagged as a record.
    mark->SetActive(isWin && listData[index].isImageMark);
  }
}

int ResultWindowScreen::RecordCount() const {
  int count = 0;
  // Flags on the note lines don't count. Nor is isWin checked here; Build does that itself.
  for (std::size_t i = 0; i < listData.size() && i < 3; ++i) count += listData[i].isImageMark ? 1 : 0;
  return count;
}

std::string ResultWindowScreen::BadgeText() const {
  if (RecordCount() > 1) return window_texts::kNewRecords.text;
  if (listData.size() > 0 && listData[0].isImageMark) return window_texts::kNewBestScore.text;
  if (listData.size() > 2 && listData[2].isImageMark) return window_texts::kNewFewestMoves.text;
  return window_texts::kNewBestTime.text;
}

// Uses the badge without a null check, so callers test eff_HighScrore first.
void ResultWindowScreen::ShowBadge() const {
  if (platform::Node* text = eff_HighScrore->FindChild("Text")) SetText(text->GetComponent<platform::Text>(), BadgeText());
  eff_HighScrore->SetActive(true);
}

// Acts only when the orientation flips, and then just resets the window's scale; rebuilding the
// panel is left to the layout callback.
void ResultWindowScreen::Update() {
  const bool vertical = DeviceVertical();
  if (vertical == isVertical) return;
  GetNode().SetLocalScale(1.0f);
  isVertical = vertical;
}

bool ResultWindowScreen::DeviceVertical() const {
  const WindowServices* services = Services();
  if (services && services->isVertical) return services->isVertical();
  // Without a service the world's orientation decides, and without a world the device counts as
  // vertical.
  return !GetWorld() || GetWorld()->GetOrientation() == platform::Orientation::Portrait;
}

void ResultWindowScreen::SaveSettings() const {
  if (const WindowServices* services = Services()) {
    services->SaveSettings();
  } else {
    storage::PlayerPrefAPI::Set();
  }
}

void ResultWindowScreen::PlayHighScore() {
  // Lets a view rebuilt later show its badge at once, at full size and without the animation.
  highScoreShown_ = true;
  ShowBadge();
  // Starts small in the same call that activates the badge, then grows to full size in 0.45
  // seconds; OutBack overshoots slightly before it settles.
  eff_HighScrore->SetLocalScale(0.2f);
  GetWorld()->Tweens().Scale(*eff_HighScrore, {1.0f, 1.0f}, 0.45, platform::Ease::OutBack);
}

namespace {

using platform::Vec2;

// The two double pointers are the addresses of the screen's label fields, so a builder can create
// a label in a loop and store it in the right field.
struct RowDef {
  const char* name;
  const char* caption;
  platform::Text** current;
  platform::Text** best;
};

std::array<RowDef, 3> Rows(ResultWindowScreen& screen) {
  return {RowDef{"Score", "Score", &screen.currentScoreText, &screen.bestScoreText},
          RowDef{"Time", "Time", &screen.currentTimeText, &screen.bestTimeText},
          RowDef{"Moves", "Moves", &screen.currentMovesText, &screen.bestMovesText}};
}

constexpr float kNoteHeight = 56.0f;
constexpr float kNotesGap = 26.0f;
// 26 + 2 * 56 = 138. The space is reserved even when the notes are hidden, so the badge and the
// buttons stay in place.
constexpr float kNotesHeight = kNotesGap + static_cast<float>(ResultWindowScreen::kNotes) * kNoteHeight;
constexpr float kBadgeHeight = 74.0f;
constexpr float kBadgeGap = 30.0f;
constexpr float kButtonsGap = 44.0f;
constexpr float kBottomMargin = 64.0f;

// The panel with its heading, and three stars over the header, the middle one larger, as card
// games crown a win. They end above the title's line, so a title of any length stays clear of
// them.
platform::Node* StarredPanel(platform::Node& window, ResultWindowScreen& screen, Vec2 size, float spread) {
  platform::World& world = *window.GetWorld();
  widgets::Backdrop(&window, world);
  platform::Node* panel = widgets::Panel(&window, world, size, "");
  screen.headingText = panel->FindChild("Title")->GetComponent<platform::Text>();
  window_texts::Follow(screen.headingText);
  // The title's position is its centre, so half the font size above it is the top of its line.
  const float titleTop = screen.headingText->GetNode().LocalPosition().y + screen.headingText->FontSize() / 2;
  for (int i = -1; i <= 1; ++i) {
    const float starTop = size.y / 2 + (i == 0 ? 135.0f : 80.0f);
    // Every star ends 6 above the title line, whatever its size. With the panel's top at 500 and
    // titleTop at 440, the middle star runs from 635 down to 446, a side of 189, and the outer
    // ones from 580 to 446, a side of 134.
    const float side = starTop - titleTop - 6.0f;
    platform::Node* star = widgets::Box(panel, "Star" + std::to_string(i + 1),
                                        {static_cast<float>(i) * spread, starTop - side / 2}, {side, side});
    star->AddComponent<platform::Image>(UiSprites::kStar);
    star->SetTouchable(false);
  }
  return panel;
}

// The mark a row shows when its figure is a new record, at the row's top right corner.
void RecordMark(platform::Node* row, ResultWindowScreen& screen, Vec2 rowSize) {
  // Placed 16 in from the row's right edge and 8 down from its top: in a row of 1080 by 150 the
  // centre is at (439, 42).
  const Vec2 size{170, 50};
  platform::Node* mark = widgets::Rounded(row, "Record", {rowSize.x / 2 - size.x / 2 - 16, rowSize.y / 2 - size.y / 2 - 8},
                                          size, style::Gold(), size.y / 2);
  mark->SetTouchable(false);
  window_texts::Tag(widgets::Label(mark, "Text", window_texts::kNewMark.text, {0, 1}, {size.x - 20, size.y},
                                   {style::kSmallSize - 4, style::Ink(), true}));
  mark->SetActive(false);
  // Appended in row order, because ShowLine finds a mark by its row's index.
  screen.recordMarks.push_back(mark);
}

// Under the figures in both layouts, from this distance from the panel's top down: the lines of the
// bests and the solver's count.
void Notes(platform::Node* panel, ResultWindowScreen& screen, Vec2 size, float fromTop) {
  for (std::size_t i = 0; i < ResultWindowScreen::kNotes; ++i) {
    // Positions count up from the panel's centre, so distances from the top are taken off half its
    // height. The notes' centres lie 54 and 110 below fromTop, and the block ends at 138, which is
    // kNotesHeight.
    const float y = size.y / 2 - fromTop - kNotesGap - (static_cast<float>(i) + 0.5f) * kNoteHeight;
    platform::Text* note = widgets::Label(panel, "Note" + std::to_string(i + 1), "", {0, y}, {size.x - 120, kNoteHeight},
                                          {style::kSmallSize, style::InkSoft(), true});
    window_texts::Follow(note);
    // Hidden until ShowContents finds a line for it.
    note->GetNode().SetActive(false);
    screen.noteTexts.push_back(note);
  }
}

// Under the figures in both layouts: the slot the new-record badge pops into (it stays, so the
// buttons keep their place) and the button row, at these distances from the panel's top.
void BadgeAndButtons(platform::Node* panel, ResultWindowScreen& screen, Vec2 size, float badgeFromTop,
                     float buttonsFromTop) {
  platform::Node* badge = widgets::Rounded(panel, "HighScoreEffect", {0, size.y / 2 - badgeFromTop},
                                           {560, kBadgeHeight}, style::Gold(), kBadgeHeight / 2);
  // The code names the records the game beat.
  window_texts::Follow(
      widgets::Label(badge, "Text", "NEW BEST TIME!", {0, 2}, {540, kBadgeHeight}, {style::kSmallSize, style::Ink(), true}));
  badge->SetActive(false);
  screen.eff_HighScrore = badge;
  screen.buttonsRT = widgets::Box(panel, "Buttons", {0, size.y / 2 - buttonsFromTop}, {size.x - 80, style::kButtonHeight});
  // Must equal the width of the button box above, as LayoutRow fits the buttons to this number.
  screen.rowWidth = size.x - 80;
}

// Portrait: the figures in three rows, this game's and the best side by side in each.
void BuildPortrait(platform::Node& window, ResultWindowScreen& screen) {
  // The panel is as tall as its content, laid from the header down: the column heads, the three
  // rows, the slot the best-time badge pops into, the buttons and a bottom margin.
  constexpr float kHeadsDrop = 80.0f;
  constexpr float kRowHeight = 150.0f;
  constexpr float kRowPitch = kRowHeight + 30.0f;
  constexpr float kFirstRowDrop = 130.0f;
  const float headsFromTop = style::kHeaderHeight + kHeadsDrop;
  // The first row's centre is 130 below the heads and the third two pitches of 180 further, so its
  // bottom edge is at 130 + 360 + 75 = 565 below them.
  const float lastRowBottom = headsFromTop + kFirstRowDrop + 2 * kRowPitch + kRowHeight / 2;
  // The notes' 138, a gap of 30 and half the badge's 74 put the badge's centre 205 below the last
  // row.
  const float badgeFromTop = lastRowBottom + kNotesHeight + kBadgeGap + kBadgeHeight / 2;
  const float buttonsFromTop = badgeFromTop + kBadgeHeight / 2 + kButtonsGap + style::kButtonHeight / 2;
  // The height follows from the distances above, so a change to a row, note or badge size moves
  // everything below it and resizes the panel.
  const Vec2 size{1200, buttonsFromTop + style::kButtonHeight / 2 + kBottomMargin};
  platform::Node* panel = StarredPanel(window, screen, size, 170.0f);

  const float top = size.y / 2 - headsFromTop;
  // The heads and the rows share these centres, which works because each row is centred on the
  // panel. The columns span -510 to -150, -120 to 200 and 220 to 500, so they don't overlap and
  // stay inside the row's half width of 540.
  const float colCurrent = 40.0f;
  const float colBest = 360.0f;
  const widgets::LabelStyle head{style::kSmallSize, style::InkSoft(), true};
  window_texts::Tag(widgets::Label(panel, "HeadCurrent", "THIS GAME", {colCurrent, top}, {320, 60}, head));
  window_texts::Tag(widgets::Label(panel, "HeadBest", "BEST", {colBest, top}, {280, 60}, head));
  screen.dealText = widgets::Label(panel, "DealTitle", "", {-330, top}, {360, 60},
                                   {style::kSmallSize, style::Ink(), true, platform::HAlign::Left});
  window_texts::Follow(screen.dealText);

  const std::array<RowDef, 3> rows = Rows(screen);
  for (int i = 0; i < 3; ++i) {
    // The row centres lie 130, 310 and 490 below the heads, which leaves 30 between rows of 150.
    const float y = top - kFirstRowDrop - static_cast<float>(i) * kRowPitch;
    platform::Node* row = widgets::Rounded(panel, std::string(rows[i].name) + "Row", {0, y},
                                           {size.x - 120, kRowHeight}, style::Row(), 32);
    window_texts::Tag(widgets::Label(row, "Caption", rows[i].caption, {-330, 0}, {360, kRowHeight},
                                     {style::kBodySize, style::InkSoft(), true, platform::HAlign::Left}));
    *rows[i].current = widgets::Label(row, "Current", "", {colCurrent, 0}, {320, kRowHeight},
                                      {style::kTitleSize, style::Ink(), true});
    *rows[i].best = widgets::Label(row, "Best", "", {colBest, 0}, {280, kRowHeight},
                                   {style::kBodySize + 4, style::Felt(), true});
    RecordMark(row, screen, {size.x - 120, kRowHeight});
  }
  // Takes the bottom edge of the last row, the same point from which badgeFromTop reserved the
  // notes' space.
  Notes(panel, screen, size, lastRowBottom);
  BadgeAndButtons(panel, screen, size, badgeFromTop, buttonsFromTop);
}

// Landscape: a wide panel with the three figures side by side, each a tile with this game's
// figure large over the best one; the window is short, so nothing stacks and nothing shrinks.
void BuildLandscape(platform::Node& window, ResultWindowScreen& screen) {
  constexpr float kDealDrop = 60.0f;
  constexpr float kTileWidth = 600.0f;
  constexpr float kTilePitch = kTileWidth + 50.0f;
  constexpr float kTileHeight = 440.0f;
  constexpr float kTilesDrop = 130.0f;
  const float dealFromTop = style::kHeaderHeight + kDealDrop;
  // The distance to the tiles' centre, header + 130 + 220; half a tile is added again wherever
  // their bottom edge is needed.
  const float tilesFromTop = style::kHeaderHeight + kTilesDrop + kTileHeight / 2;
  const float badgeFromTop = tilesFromTop + kTileHeight / 2 + kNotesHeight + kBadgeGap + kBadgeHeight / 2;
  const float buttonsFromTop = badgeFromTop + kBadgeHeight / 2 + kButtonsGap + style::kButtonHeight / 2;
  // Three pitches of 650 and 150 more make 2100. The outer tiles reach 950 from the centre, which
  // leaves 100 at each side.
  const Vec2 size{3 * kTilePitch + 150, buttonsFromTop + style::kButtonHeight / 2 + kBottomMargin};
  platform::Node* panel = StarredPanel(window, screen, size, 200.0f);

  screen.dealText = widgets::Label(panel, "DealTitle", "", {0, size.y / 2 - dealFromTop}, {size.x - 160, 60},
                                   {style::kSmallSize, style::Ink(), true});
  window_texts::Follow(screen.dealText);
  const std::array<RowDef, 3> rows = Rows(screen);
  const float inner = kTileWidth - 40;
  for (int i = 0; i < 3; ++i) {
    // Gives centres at -650, 0 and 650.
    const float x = (static_cast<float>(i) - 1.0f) * kTilePitch;
    platform::Node* tile = widgets::Rounded(panel, std::string(rows[i].name) + "Row", {x, size.y / 2 - tilesFromTop},
                                            {kTileWidth, kTileHeight}, style::Row(), 40);
    // The tile reaches 220 up and down from its centre. The caption takes 200 to 120, the figure
    // 110 to -30, the word BEST -62 to -118 and the best figure -120 to -190, so a taller label
    // needs the others moved.
    window_texts::Tag(widgets::Label(tile, "Caption", rows[i].caption, {0, 160}, {inner, 80},
                                     {style::kBodySize, style::InkSoft(), true}));
    *rows[i].current = widgets::Label(tile, "Current", "", {0, 40}, {inner, 140}, {104, style::Ink(), true});
    window_texts::Tag(widgets::Label(tile, "HeadBest", "BEST", {0, -90}, {inner, 56},
                                     {style::kSmallSize, style::InkSoft(), true}));
    *rows[i].best = widgets::Label(tile, "Best", "", {0, -155}, {inner, 70}, {style::kBodySize + 4, style::Felt(), true});
    RecordMark(tile, screen, {kTileWidth, kTileHeight});
  }
  Notes(panel, screen, size, tilesFromTop + kTileHeight / 2);
  BadgeAndButtons(panel, screen, size, badgeFromTop, buttonsFromTop);
}

}  // namespace

void ResultWindowScreen::BuildTemplate(platform::Node& window) {
  auto* screen = window.AddComponent<ResultWindowScreen>();
  // The callback can hold the screen pointer because the component sits on the window itself,
  // while the view under it is replaced.
  WindowLayout::Attach(window, [screen](platform::Node& w) {
    // The buttons went with the old view; the results, and a best time's badge once it has
    // shown, are shown again in the new one.
    screen->buttons.clear();
    // The builders append to these two lists, so old entries would keep the first indices and
    // ShowLine and the notes would reach nodes of the previous view.
    screen->recordMarks.clear();
    screen->noteTexts.clear();
    BuildView(w, *screen);
    // Has to follow BuildView, which sets the label fields and the button row that ShowContents
    // fills.
    if (screen->shown_) screen->ShowContents();
    if (screen->highScoreShown_ && screen->eff_HighScrore) screen->ShowBadge();
  });
}

// Both builders fill the same fields, so the rest of the screen works without knowing which layout
// is in use.
void ResultWindowScreen::BuildView(platform::Node& window, ResultWindowScreen& screen) {
  if (window.GetWorld()->GetOrientation() == platform::Orientation::Landscape) {
    BuildLandscape(window, screen);
  } else {
    BuildPortrait(window, screen);
  }
}

}  // namespace ui
