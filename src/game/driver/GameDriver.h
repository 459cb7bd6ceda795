#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/Keys.h"
#include "platform/scene/Geometry.h"
#include "solver/Move.h"

namespace backends {
class HeadlessHost;
}
namespace platform {
class Node;
}
namespace table {
class CardItem;
}
namespace ui {
class PopUpButton;
}

namespace game {

class GameApp;

// Plays the assembled game in a headless world the way a player's finger would: presses, drags
// and releases in screen pixels at the cards' places, then lets the frames run until the table is
// still. Places use the solver's notation: columns "1".."8", free cells "a".."d", "h" the
// foundations.
class GameDriver {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  // The table counts as still once nothing has moved for this long (longer than the controller's
  // half-second delays).
  static constexpr double kQuietSeconds = 0.6;
  static constexpr double kSettleLimit = 30.0;
  // The frame of a wait while nothing moves: the 601 frames of 1/60 s after which the score's
  // ten-second alarm rings, so a long wait rings it as often as frame-by-frame time would.
  static constexpr double kStillFrame = 601.0 / 60.0;
  // Game time a solution may take to play out at 3x.
  static constexpr double kSolutionLimit = 600.0;

  GameDriver(GameApp& app, backends::HeadlessHost& host) : app_(app), host_(host) {}

  // Runs frames until no card moves, no hint plays and no window slides, for kQuietSeconds.
  // False when the limit passed first.
  bool Settle();
  void Wait(double seconds);

  // Drags the count-th card from the top of from onto to; true when it arrived there. error says
  // why not.
  bool Drag(const solver::Move& move, std::string* error = nullptr);
  // Taps the count-th card from the top of a column or free cell (1 the top).
  bool Tap(solver::Place place, std::string* error = nullptr, int count = 1);
  // The HUD's buttons.
  void Undo();
  void Redo();
  // Back to winnable, as the HUD's control does it.
  void Rewind();
  void Hint();
  // Presses auto-complete when the HUD shows it; false when it is hidden.
  bool AutoComplete();
  void Restart();
  // Runs frames, leaving the solver's worker real time, until the check of the table as it
  // stands has answered; false when none came within limitSeconds of real time, or none is
  // coming (no table to check).
  bool WaitForVerdict(double limitSeconds = 60.0);
  // Gives the check running on the worker real time to finish, and takes its answer in a frame
  // that lets no time pass.
  void LetCheckAnswer();
  // The play menu's Solve From Here at 3x, run until the solution has played out; false, with
  // the reason, when the game has no win to play from here.
  bool SolveFromHere(std::string* error = nullptr);
  // Key presses as the window's keyboard delivers them, each followed by a still table.
  void Keys(const std::vector<platform::Key>& keys);

  // The routes of the HUD's play menu, pressed with the pointer as a player would: the menu's
  // entry of this title ("Easy", "Medium", "Hard", "Restart This Game", ...); false when the
  // menu or the entry is not there.
  bool ChoosePlayMenu(const std::string& title);
  // Whether a menu slot is the one of this English title, in whatever language it shows.
  static bool Titled(const ui::PopUpButton& entry, const std::string& title);
  // Opens the HUD's play menu with its button, unless it is open; false without the button.
  bool OpenPlayMenu();
  // A tap at the centre of a node on screen, then a still table; false when it isn't shown.
  bool TapNode(const platform::Node* node);
  // The first node of this name under root that is shown (a window may hold a layout for each
  // orientation), or nullptr.
  static platform::Node* ShownDescendant(const platform::Node& root, const std::string& name);
  // The button of this name in the HUD's layout now shown, or nullptr.
  platform::Node* HudButton(const std::string& name) const;
  // Play, Numbered Deal, the deal's number typed in, Deal.
  bool DealNumbered(int deal);
  // Play, Daily Challenge, then the calendar's Play on the day it opens on (today).
  bool PlayDaily();
  // The template name of the top window open over the table, or "" when the table is bare.
  std::string WindowOverTable() const;
  // Whether the HUD shows the auto-complete button.
  bool AutoCompleteShown() const;
  // What the window's close does: the application is told it quits.
  void Quit();

  // The same move reported to the controller as the card input reports a drop, without pointer
  // events; true when it arrived.
  bool ReportDrop(const solver::Move& move, std::string* error = nullptr);
  // A tap on the top card of a place, reported to the controller as the card input reports it.
  bool ReportTap(solver::Place place, std::string* error = nullptr);

  // The first deal of a scene about to open is this numbered deal, as a fresh game in progress.
  static void PrepareDeal(int deal);

  // Whether the card views take pointer input.
  bool HasCardInput() const;

  // The card count-th from the top of a place (1 the top), or nullptr.
  table::CardItem* CardAt(solver::Place place, int count) const;
  // The pile base of a place; for the foundations, the one of the given suit.
  table::CardItem* SlotOf(solver::Place place, int suit = 0) const;
  // The cards of a pile base, bottom to top.
  std::vector<table::CardItem*> Pile(const table::CardItem& slot) const;

  // Where a finger touches the visible part of a card, in screen pixels.
  platform::Vec2 GripPoint(const table::CardItem& card) const;

  // The table and the counters: foundations, free cells, the eight columns, moves, score, time,
  // whether the game is won, the deal in play, whether auto-complete is offered, and the games
  // played and won of the deal's statistics slot, and whether the table can still be won (as
  // last checked).
  std::string Report() const;
  static std::string CardName(int id);

 private:
  bool IsStill() const;
  // Frames while the carried card is still behind the finger, at most kRestBeforeRelease.
  void RestUntilCaughtUp(const table::CardItem& card);
  // The card and the pile top it goes onto, or nullptr with the reason.
  table::CardItem* Target(const solver::Move& move, table::CardItem*& card, std::string* error) const;
  void Step(double seconds);

  GameApp& app_;
  backends::HeadlessHost& host_;
};

}  // namespace game
