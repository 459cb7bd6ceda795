/*
 * Turns solver moves, taps, key presses and menu choices into input for a running game, advances
 * its frames, and reads the outcome back from the view and the stage. A card action looks up its
 * card by walking the pile from its slot, sends the input, settles, and then either compares the
 * card's parent or simply reports that the input was sent. Input takes two routes: pointer events
 * through the host at screen positions, or direct calls to the stage and the HUD. The driver keeps
 * no table state of its own, so lookups are made afresh and depend on the previous action having
 * settled. Game time passes in frames, while waits for the solver's worker are measured in real
 * time.
 */
#include "game/driver/GameDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "backends/headless/HeadlessHost.h"
#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "control/commands/CommandListUpdater.h"
#include "control/solve/WinnabilityWatch.h"
#include "control/stage/StageManager.h"
#include "game/GameApp.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"

namespace game {
namespace {

// Enough steps for the press to pass the drag threshold and the card to be carried across.
constexpr int kDragSteps = 3;
// Where a finger holds a covered card: just below its top edge, inside the strip that shows.
constexpr float kGripFromTop = 0.12f;
// The longest the finger rests at the target before it lifts, so the card catches up with it, and
// how near (in canvas units) counts as caught up.
constexpr double kRestBeforeRelease = 0.3;
constexpr float kCaughtUp = 1.0f;

std::string PlaceName(solver::Place place) { return place.ToString(); }

// Checking leaves the switch and reaches the final return, which would also cover a value outside
// the enum.
const char* WinnabilityName(control::Winnability mark) {
  switch (mark) {
    case control::Winnability::Winnable:
      return "yes";
    case control::Winnability::Lost:
      return "no";
    case control::Winnability::LostByMove:
      return "lost by the last move";
    case control::Winnability::Unknown:
      return "unknown";
    case control::Winnability::Checking:
      break;
  }
  return "checking";
}

// Searches the node itself first, then its descendants depth first. Inactive children are searched
// too, so this tells whether a handler is attached, not whether it can be reached now.
bool HasHandler(const platform::Node& node) {
  if (node.PointerHandler()) return true;
  for (const auto& child : node.Children()) {
    if (HasHandler(*child)) return true;
  }
  return false;
}

}  // namespace

void GameDriver::Step(double seconds) { host_.Advance(seconds); }

// Three things must hold together: the view is at rest, no command waits in the list, and no
// window animation runs. The command list matters because a queued command can still change a
// table on which nothing moves at the moment. A missing animator counts as no animation.
bool GameDriver::IsStill() const {
  if (!app_.View().IsAtRest()) return false;
  if (app_.ListRunner().executor.HasNext()) return false;
  const ui::PopUpManager& popUps = app_.PopUps();
  return !(popUps.animator && popUps.animator->isAnimating);
}

// Any frame that ends in motion sets quiet back to zero, so the quiet time must be unbroken. With
// a longest frame of 0.25 s, a still table takes steps of 1/60, 0.25, 0.25 and about 0.083 s,
// which add up to 0.6.
bool GameDriver::Settle() {
  double quiet = 0.0;
  for (double elapsed = 0.0; elapsed < kSettleLimit;) {
    // Frame by frame while anything moves. Once a whole frame has passed still, the rest of the
    // quiet time goes in long frames, no longer than the world's longest (which still runs every
    // fixed step): the delays it waits for fire within them, and a still line costs a few frames
    // instead of one per 1/60 s.
    const double step = quiet > 0.0 ? std::min(kQuietSeconds - quiet, app_.World().MaxDeltaTime()) : kFrame;
    app_.World().RunFrame(step);
    elapsed += step;
    quiet = IsStill() ? quiet + step : 0.0;
    // The small tolerance absorbs rounding in the summed steps; without it a sum just under 0.6
    // would need another, tiny frame.
    if (quiet >= kQuietSeconds - 1e-9) return true;
  }
  return false;
}

// The time asked for is followed by a Settle, so the game clock moves on by more than seconds. On
// a still table Wait(25) runs frames of about 10.017, 10.017 and 4.967 s, and then the quiet time.
void GameDriver::Wait(double seconds) {
  // No time asked, no frame: the line before left the table still.
  if (seconds <= 0.0) return;
  // Frame by frame while anything moves; a still table gets long frames, so that a long wait
  // costs little while the clock and the score count it the same.
  double left = seconds;
  while (left > 1e-9) {
    // Stillness is asked again before each frame, so motion that starts during the wait brings
    // back short frames. The min keeps the last frame from passing the time asked for.
    const double step = std::min(left, IsStill() ? kStillFrame : kFrame);
    app_.World().RunFrame(step);
    left -= step;
  }
  Settle();
}

// The first entry with a positive id answers for all the cards; entries with an id of zero or less
// are passed over. A table without cards gives false.
bool GameDriver::HasCardInput() const {
  for (const auto& [id, card] : app_.View().cardsOnStage) {
    if (id > 0) return HasHandler(card->GetNode());
  }
  return false;
}

// Columns and free cells go by the place's index, foundations by suit alone, so the index of a
// foundation place is ignored. An index past the end gives nullptr, and so does a negative suit,
// which becomes a huge number when cast.
table::CardItem* GameDriver::SlotOf(solver::Place place, int suit) const {
  const table::SolitaireStageViewHelperClass& view = app_.View();
  const auto pick = [](const std::vector<table::CardItem*>& slots, std::size_t index) -> table::CardItem* {
    return index < slots.size() ? slots[index] : nullptr;
  };
  switch (place.kind) {
    case solver::PlaceKind::Column:
      return pick(view.tableuStacks, place.index);
    case solver::PlaceKind::FreeCell:
      return pick(view.freeCellStacks, place.index);
    case solver::PlaceKind::Foundation:
      return pick(view.foundationStacks, static_cast<std::size_t>(suit));
  }
  return nullptr;
}

// Follows the child links upward from the slot. The slot itself is left out, so an empty pile
// gives an empty list.
std::vector<table::CardItem*> GameDriver::Pile(const table::CardItem& slot) const {
  std::vector<table::CardItem*> cards;
  for (table::CardItem* card = slot.childCard(); card; card = card->childCard()) cards.push_back(card);
  return cards;
}

// Counts from the end of the bottom-to-top list: in a pile of five, count 1 is index 4 and count 2
// is index 3. Foundations are turned down, so neither moves nor taps can start from one.
table::CardItem* GameDriver::CardAt(solver::Place place, int count) const {
  if (place.kind == solver::PlaceKind::Foundation || count < 1) return nullptr;
  const table::CardItem* slot = SlotOf(place);
  if (!slot) return nullptr;
  const auto cards = Pile(*slot);
  if (static_cast<std::size_t>(count) > cards.size()) return nullptr;
  return cards[cards.size() - static_cast<std::size_t>(count)];
}

// Canvas y grows upward, so the grip lies below the top edge by subtraction: a card 100 units high
// is held 12 units down. The centre would not do for a covered card, since the card above it may
// take the press there.
platform::Vec2 GameDriver::GripPoint(const table::CardItem& card) const {
  const platform::Rect rect = card.GetNode().WorldRect();
  return app_.World().CanvasToScreen({rect.Center().x, rect.Top() - rect.height * kGripFromTop});
}

// Sets card as a second result, and it may be set even when the return is nullptr. Callers must
// test the returned target before they use either one.
table::CardItem* GameDriver::Target(const solver::Move& move, table::CardItem*& card, std::string* error) const {
  const auto fail = [error](const std::string& why) -> table::CardItem* {
    if (error) *error = why;
    return nullptr;
  };
  // The source card has to be found first, because its suit picks the foundation slot in the next
  // lookup.
  card = CardAt(move.from, move.count);
  if (!card) return fail("no card " + std::to_string(move.count) + " from the top of " + PlaceName(move.from));
  table::CardItem* slot = SlotOf(move.to, card->Suit());
  if (!slot) return fail("no place " + PlaceName(move.to));
  table::CardItem* target = slot->getChildestCard();
  if (target == card->parentCard()) return fail("the card already lies there");
  return target;
}

// Both centres are measured before the press, while the cards still lie in their places. Success
// is read from the card's parent after the table has settled, so a card that was let go but went
// back counts as refused.
bool GameDriver::Drag(const solver::Move& move, std::string* error) {
  table::CardItem* card = nullptr;
  table::CardItem* target = Target(move, card, error);
  if (!target) return false;
  const platform::World& world = app_.World();
  const platform::Vec2 from = GripPoint(*card);
  const platform::Vec2 cardCentre = world.CanvasToScreen(card->GetNode().WorldRect().Center());
  const platform::Vec2 targetCentre = world.CanvasToScreen(target->GetNode().WorldRect().Center());
  // The finger travels by the distance between the two centres, which keeps the grip's offset, so
  // the card's centre rather than the finger lands on the target. With the grip at (100, 50), the
  // card's centre at (100, 90) and the target's at (300, 120), the finger ends at (300, 80).
  const platform::Vec2 to{from.x + targetCentre.x - cardCentre.x, from.y + targetCentre.y - cardCentre.y};

  host_.PointerDown(from);
  Step(kFrame);
  // The finger stops at one third, two thirds and the whole of the way, with a frame after each
  // stop so the game sees separate movements instead of one jump.
  for (int i = 1; i <= kDragSteps; ++i) {
    const float t = static_cast<float>(i) / kDragSteps;
    host_.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Step(kFrame);
  }
  RestUntilCaughtUp(*card);
  host_.PointerUp(to);
  Settle();
  if (card->parentCard() == target) return true;
  if (error) *error = "refused: " + CardName(card->Id()) + " onto " + PlaceName(move.to);
  return false;
}

// Compares the card with the view's touch point in canvas units and returns as soon as they are
// close enough. Without a touch point there is nothing to compare, and the full rest of about 18
// frames runs.
void GameDriver::RestUntilCaughtUp(const table::CardItem& card) {
  const platform::Node* finger = app_.View().touchPoint;
  for (double rested = 0.0; rested < kRestBeforeRelease; rested += kFrame) {
    if (finger && (card.GetNode().WorldPosition() - finger->WorldPosition()).Length() < kCaughtUp) return;
    Step(kFrame);
  }
}

// Shares Target and the final parent check with Drag, so both routes judge a move alike. The stage
// gets the target as the single candidate, so no overlap of cards on screen decides where the drop
// goes.
bool GameDriver::ReportDrop(const solver::Move& move, std::string* error) {
  table::CardItem* card = nullptr;
  table::CardItem* target = Target(move, card, error);
  if (!target) return false;
  app_.Stage().OnClickAnywhere();
  app_.Stage().OnDropCard(card->Id(), card->parentCard()->Id(), {target->Id()});
  Settle();
  if (card->parentCard() == target) return true;
  if (error) *error = "refused: " + CardName(card->Id()) + " onto " + PlaceName(move.to);
  return false;
}

// True means the tap was reported, not that a card moved; a caller who needs to know must look at
// the table afterwards. Foundations give false, because CardAt finds no card there.
bool GameDriver::ReportTap(solver::Place place, std::string* error) {
  table::CardItem* card = CardAt(place, 1);
  if (!card) {
    if (error) *error = "no card on " + PlaceName(place);
    return false;
  }
  app_.Stage().OnClickAnywhere();
  app_.Stage().OnClickCard(card->Id(), card->parentCard()->Id());
  Settle();
  return true;
}

// Works on the stored settings and the saved game alone, so it needs no running app. It has to
// come before the scene opens.
void GameDriver::PrepareDeal(int deal) {
  storage::GameSettings& settings = storage::GameSettings::instance();
  settings.isCalendarGame = false;
  settings.isNumberedGame = false;
  storage::PlayerPrefAPI::SaveFreshGame(deal);
}

// As with ReportTap, true says that the card was found and tapped, whatever the game made of it.
bool GameDriver::Tap(solver::Place place, std::string* error, int count) {
  table::CardItem* card = CardAt(place, count);
  if (!card) {
    if (error) *error = count == 1 ? "no card on " + PlaceName(place)
                                   : "no card " + std::to_string(count) + " from the top of " + PlaceName(place);
    return false;
  }
  host_.Tap(GripPoint(*card));
  Settle();
  return true;
}

// Undo, Redo, Rewind and Hint call the HUD's handlers directly instead of tapping the buttons, so
// they don't check whether a button is shown.
void GameDriver::Undo() {
  app_.Hud().OnUndoPressed();
  Settle();
}

void GameDriver::Redo() {
  app_.Hud().OnRedoPressed();
  Settle();
}

void GameDriver::Rewind() {
  app_.Hud().OnBackToWinnablePressed();
  Settle();
}

void GameDriver::Hint() {
  app_.Hud().OnHintsPressed();
  Settle();
}

std::string GameDriver::WindowOverTable() const {
  const std::vector<std::string> open = app_.PopUps().OpenWindows();
  return open.empty() ? std::string() : open.back();
}

// The HUD holds more than one such button, and one active in the hierarchy is enough.
bool GameDriver::AutoCompleteShown() const {
  for (const platform::Node* button : app_.Hud().buttonAutoComplete) {
    if (button->ActiveInHierarchy()) return true;
  }
  return false;
}

bool GameDriver::AutoComplete() {
  if (!AutoCompleteShown()) return false;
  app_.Hud().OnPressAutoComplete();
  Settle();
  return true;
}

// Two clocks run here: the limit is in real time, while each round advances the game by one frame.
// Settling comes first and does not count toward the limit. Any mark other than Checking is an
// answer, so true can also come with Unknown.
bool GameDriver::WaitForVerdict(double limitSeconds) {
  Settle();
  control::StageManager& stage = app_.Stage();
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (std::chrono::steady_clock::now() < limit) {
    Step(kFrame);
    if (stage.GetWinnability() != control::Winnability::Checking) return true;
    // Waiting up to 50 ms gives the worker real time to search; without it the loop would run
    // through game frames far faster than the solver can work.
    if (stage.Watch().Checker().WaitIdle(std::chrono::milliseconds(50))) {
      // The worker is done: the next frame takes its answer, or no check is running at all.
      Step(kFrame);
      return stage.GetWinnability() != control::Winnability::Checking;
    }
  }
  return false;
}

// The frame runs even if the worker is still busy after the 60 seconds, so a caller can't take an
// answer for granted.
void GameDriver::LetCheckAnswer() {
  app_.Stage().Watch().Checker().WaitIdle(std::chrono::seconds(60));
  app_.World().RunFrame(0.0);
}

// The verdict has to be in before the stage is asked to solve. Whether playback began is read from
// IsPlayingSolution, and the speed button is pressed only after that.
bool GameDriver::SolveFromHere(std::string* error) {
  control::StageManager& stage = app_.Stage();
  if (!WaitForVerdict()) {
    if (error) *error = "the check of the table gave no answer";
    return false;
  }
  stage.SolveFromHere();
  if (!stage.IsPlayingSolution()) {
    if (error) *error = "no win to play from here";
    return false;
  }
  app_.Hud().OnX3SolutionPressed();
  // The limit is game time, so at most about 36,000 frames of 1/60 s run here.
  for (double elapsed = 0.0; stage.IsPlayingSolution() && elapsed < kSolutionLimit; elapsed += kFrame) Step(kFrame);
  Settle();
  return true;
}

void GameDriver::Keys(const std::vector<platform::Key>& keys) {
  for (const platform::Key key : keys) {
    host_.Key(key);
    Settle();
  }
}

void GameDriver::Restart() {
  app_.Stage().OnRestartPressed();
  Settle();
}

// Accepts nullptr, so the result of a failed lookup by HudButton or ShownDescendant can be passed
// straight in. It settles before returning, so a window the tap opened has finished sliding when
// the caller looks into it.
bool GameDriver::TapNode(const platform::Node* node) {
  if (!node || !node->ActiveInHierarchy()) return false;
  host_.Tap(host_.ScreenCenterOf(*node));
  Settle();
  return true;
}

// A child is tested before its own descendants, and a hidden child rules out everything below it.
// The state of root itself is not looked at; TapNode checks the whole chain later.
platform::Node* GameDriver::ShownDescendant(const platform::Node& root, const std::string& name) {
  for (const auto& child : root.Children()) {
    if (!child->ActiveSelf()) continue;
    if (child->Name() == name) return child.get();
    if (platform::Node* found = ShownDescendant(*child, name)) return found;
  }
  return nullptr;
}

// Only the layout has to be active; the button found may itself be hidden, which TapNode then
// turns down.
platform::Node* GameDriver::HudButton(const std::string& name) const {
  const ui::HUDController& hud = app_.Hud();
  for (platform::Node* layout : {hud.portraitLayout, hud.landSpaceLayout}) {
    if (!layout || !layout->ActiveInHierarchy()) continue;
    if (platform::Node* button = layout->FindDescendant(name)) return button;
  }
  return nullptr;
}

bool GameDriver::Titled(const ui::PopUpButton& entry, const std::string& title) {
  // In another language the slot shows its tag's text; the tag's English names it too.
  return entry.Title() == title || entry.TaggedTitle().text == title;
}

// The menu is opened and settled before its entries are read. Hidden entries are skipped even when
// their title matches.
bool GameDriver::ChoosePlayMenu(const std::string& title) {
  ui::PopUpWindow* menu = app_.Hud().popUpWindow;
  if (!menu || !OpenPlayMenu()) return false;
  for (const ui::PopUpButton* entry : menu->popUpButtons) {
    if (entry->GetNode().ActiveInHierarchy() && Titled(*entry, title)) return TapNode(&entry->GetNode());
  }
  return false;
}

bool GameDriver::OpenPlayMenu() {
  const ui::PopUpWindow* menu = app_.Hud().popUpWindow;
  if (!menu) return false;
  // An open menu is left alone. Otherwise the result says whether the button could be tapped.
  return menu->isOpened() || TapNode(HudButton("Play"));
}

// A negative number is refused at once, since its minus sign has no place in the digit-to-key step
// below. Ten backspaces match the ten digits of the largest 32-bit int.
bool GameDriver::DealNumbered(int deal) {
  if (deal < 0 || !ChoosePlayMenu("Numbered Deal")) return false;
  ui::PopUpWindow* window = app_.Hud().numberedDealWindow;
  if (!window || !window->isOpened()) return false;
  // Clear what the field shows, then type the number, as on a keyboard.
  for (int i = 0; i < 10; ++i) host_.Key(platform::Key::Backspace);
  for (const char digit : std::to_string(deal)) {
    // Relies on the digit keys being consecutive in the enum: '7' - '0' is 7, which gives the key
    // seven after Num0.
    host_.Key(static_cast<platform::Key>(static_cast<int>(platform::Key::Num0) + (digit - '0')));
  }
  for (const ui::PopUpButton* button : window->popUpButtons) {
    if (button->GetNode().ActiveInHierarchy() && Titled(*button, "Deal")) return TapNode(&button->GetNode());
  }
  return false;
}

bool GameDriver::PlayDaily() {
  if (!ChoosePlayMenu("Daily Challenge")) return false;
  const ui::PopUpManager& popUps = app_.PopUps();
  // Choosing the entry has already settled, so the calendar should be under the holder by now. The
  // null test must come before ShownDescendant, which takes a reference.
  platform::Node* calendar = popUps.holder ? popUps.holder->FindChild("CalendarPref") : nullptr;
  return calendar && TapNode(ShownDescendant(*calendar, "Play"));
}

void GameDriver::Quit() { app_.World().NotifyApplicationQuit(); }

// Ids run through the suits in blocks of 13, starting at 1, hence the subtraction. Id 14 gives
// rank 13 % 13 = 0 and suit 13 / 13 = 1, so "AH"; id 52 gives "KS".
std::string GameDriver::CardName(int id) {
  static const std::string ranks = "A23456789TJQK";
  static const std::string suits = "DHCS";
  if (id < 1 || id > 52) return "?";
  return std::string{ranks[static_cast<std::size_t>((id - 1) % 13)], suits[static_cast<std::size_t>((id - 1) / 13)]};
}

// Runs no frames, so it shows the table as it stands, even in mid-move. Column numbers start at 1
// to match the notation for places, and an empty foundation or free cell prints "-".
std::string GameDriver::Report() const {
  std::ostringstream out;
  const table::SolitaireStageViewHelperClass& view = app_.View();
  const auto top = [this](const table::CardItem* slot) {
    const auto cards = Pile(*slot);
    return cards.empty() ? std::string("-") : CardName(cards.back()->Id());
  };
  out << "foundations:";
  for (const table::CardItem* slot : view.foundationStacks) out << " " << top(slot);
  out << "\nfreecells:";
  for (const table::CardItem* slot : view.freeCellStacks) out << " " << top(slot);
  out << "\n";
  for (std::size_t c = 0; c < view.tableuStacks.size(); ++c) {
    out << c + 1 << ":";
    for (const table::CardItem* card : Pile(*view.tableuStacks[c])) out << " " << CardName(card->Id());
    out << "\n";
  }
  // The logic may be absent; the counters then read 0, the game counts as not won, and statistics
  // slot 0 is used.
  const control::ManagerLogic* logic = app_.Stage().managerLogic.get();
  out << "moves: " << (logic ? logic->moves : 0) << "\n";
  out << "score: " << (logic ? logic->score : 0) << "\n";
  out << "time: " << (logic ? logic->ElapsedWholeSeconds() : 0) << "\n";
  out << "won: " << (logic && logic->isGameWin ? "yes" : "no") << "\n";
  const std::optional<int> deal = app_.Stage().DealInPlay();
  out << "deal: " << (deal ? std::to_string(*deal) : "none") << "\n";
  out << "auto-offer: " << (AutoCompleteShown() ? "shown" : "hidden") << "\n";
  const auto slot = static_cast<std::size_t>(logic ? logic->GetSolitaireType() : 0);
  const control::StatsSettings& stats = app_.Stats();
  out << "played: " << stats.gamesPlayed[slot] << " won: " << stats.gamesWon[slot] << "\n";
  out << "winnable: " << WinnabilityName(app_.Stage().GetWinnability()) << "\n";
  const auto& losing = app_.Stage().LosingMoveOfGame();
  out << "losing move: " << (losing ? losing->Report() : std::string("none")) << "\n";
  return out.str();
}

}  // namespace game
