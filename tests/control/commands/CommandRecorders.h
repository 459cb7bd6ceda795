#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/ITableUndo.h"
#include "engine/Solitaire.h"
#include "table/IViewBaseCommands.h"

namespace rules_test {

// Every call that reaches the seams of the commands, in order.
using CallLog = std::vector<std::string>;

// Writes a call as text without spaces. Bools arrive as ints, so Call("view.MoveCard", {12, 3,
// true, false}) gives "view.MoveCard(12,3,1,0)".
inline std::string Call(const std::string& name, std::initializer_list<int> args) {
  std::string text = name + "(";
  bool first = true;
  for (int arg : args) {
    text += (first ? "" : ",") + std::to_string(arg);
    first = false;
  }
  return text + ")";
}

// The game controller's side: logs each call and passes store changes on to the engine, so the
// builder reads the store as play leaves it. The score is a plain sum.
class ManagerRecorder : public control::IManagerBaseCommands {
 public:
  ManagerRecorder(CallLog& log, SolitaireEngine::Solitaire& engine) : log_(log), engine_(engine) {}

  void Move(int idFrom, int idTo) override {
    // Logged before the engine acts, so the entry stays even if the engine throws.
    log_.push_back(Call("Move", {idFrom, idTo}));
    engine_.Move(idFrom, idTo);
  }
  void TurnCard(int id) override {
    log_.push_back(Call("TurnCard", {id}));
    engine_.TurnCard(id);
  }
  void ShiftDeck() override { log_.push_back("ShiftDeck()"); }
  void UndoShiftDeck() override { log_.push_back("UndoShiftDeck()"); }
  void ReverseDeck(bool isOpenCard) override { log_.push_back(Call("ReverseDeck", {isOpenCard})); }
  void Score(int points) override {
    log_.push_back(Call("Score", {points}));
    // Has no floor at 0, unlike the game's own score, so negative points can take it below zero.
    score += points;
  }
  void SetThronCardMove(int id, bool isMoved) override {
    log_.push_back(Call("SetThronCardMove", {id, isMoved}));
    engine_.SetThronCardMove(id, isMoved);
  }
  void SetCommunityCardMove(int id, bool isMoved) override {
    log_.push_back(Call("SetCommunityCardMove", {id, isMoved}));
    engine_.SetCommunityCardMove(id, isMoved);
  }

  int score = 0;

 private:
  CallLog& log_;
  SolitaireEngine::Solitaire& engine_;
};

// The table's command side, logged; MoveCard raises once failMoves is set.
class ViewerRecorder : public table::IViewBaseCommands {
 public:
  explicit ViewerRecorder(CallLog& log) : log_(log) {}

  void Init(int, int, const std::vector<int>&, const std::vector<int>&, const std::vector<SolitaireEngine::Card>&,
            const table::DealContract&) override {}
  void SetDealOverflow(std::vector<table::DealOverflow>) override {}
  void Restart(const std::vector<int>&, std::function<void()>) override {}
  void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override {
    // Thrown before the entry is written, so a refused move leaves no trace of its own in the log,
    // while calls logged earlier stay.
    if (failMoves) throw std::runtime_error("table refused");
    log_.push_back(Call("view.MoveCard", {id, destination_id, animation, move_back_to_parent}));
  }
  void TurnCard(int id) override { log_.push_back(Call("view.TurnCard", {id})); }
  void ShakeCard(int id) override { log_.push_back(Call("view.ShakeCard", {id})); }
  void BlinkCard(int) override {}
  void UnblinkAll() override {}
  int ShiftDeck(bool forward) override {
    log_.push_back(Call("view.ShiftDeck", {forward}));
    // The same result for both directions; the direction shows only in the log.
    return -1;
  }
  void TurnDeck(bool forward) override { log_.push_back(Call("view.TurnDeck", {forward})); }

  bool failMoves = false;

 private:
  CallLog& log_;
};

// Its entries start with "undo.", as the table's start with "view.", which tells them apart from
// the controller's in a shared log.
class UndoRecorder : public control::ITableUndo {
 public:
  explicit UndoRecorder(CallLog& log) : log_(log) {}
  void UnlockCard(int id) override { log_.push_back(Call("undo.UnlockCard", {id})); }
  void RemoveDataCard() override { log_.push_back("undo.RemoveDataCard()"); }

 private:
  CallLog& log_;
};

}  // namespace rules_test
