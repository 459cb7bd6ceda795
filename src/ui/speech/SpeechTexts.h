#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "control/solve/Winnability.h"
#include "control/stage/IStageNarration.h"
#include "solver/Move.h"
#include "solver/Position.h"
#include "ui/widgets/Localize.h"

// What spoken feedback says, by tag, in English; it is said in the player's language.
namespace ui::speech_texts {

using widgets::TaggedText;

// Cards: "seven of hearts". The suits in the ids' order: diamonds, hearts, clubs, spades.
inline constexpr TaggedText kCard{"txtSayCard", "{0} of {1}"};
inline constexpr std::array<TaggedText, 13> kRanks{{
    {"txtSayRank01", "ace"}, {"txtSayRank02", "two"}, {"txtSayRank03", "three"}, {"txtSayRank04", "four"},
    {"txtSayRank05", "five"}, {"txtSayRank06", "six"}, {"txtSayRank07", "seven"}, {"txtSayRank08", "eight"},
    {"txtSayRank09", "nine"}, {"txtSayRank10", "ten"}, {"txtSayRank11", "jack"}, {"txtSayRank12", "queen"},
    {"txtSayRank13", "king"},
}};
inline constexpr std::array<TaggedText, 4> kSuits{{
    {"txtSaySuit0", "diamonds"}, {"txtSaySuit1", "hearts"}, {"txtSaySuit2", "clubs"}, {"txtSaySuit3", "spades"},
}};

// Places.
inline constexpr TaggedText kColumn{"txtSayColumn", "column {0}"};
inline constexpr TaggedText kFreeCell{"txtSayFreeCell", "free cell {0}"};
inline constexpr TaggedText kFoundations{"txtSayFoundations", "foundations"};
inline constexpr TaggedText kToFoundation{"txtSayToFoundation", "the foundation"};

// A place the keys name: "column 3: seven of hearts on eight of spades, 2 cards can move".
inline constexpr TaggedText kPlaceHolds{"txtSayPlaceHolds", "{0}: {1}"};
inline constexpr TaggedText kPlaceRun{"txtSayPlaceRun", "{0}: {1}, {2}"};
inline constexpr TaggedText kOn{"txtSayOn", "{0} on {1}"};
inline constexpr TaggedText kEmpty{"txtSayEmpty", "empty"};
inline constexpr TaggedText kOneCanMove{"txtSayOneCanMove", "1 card can move"};
inline constexpr TaggedText kCanMove{"txtSayCanMove", "{0} cards can move"};

// Moves, and who made them.
inline constexpr TaggedText kMove{"txtSayMove", "{0} from {1} to {2}"};
inline constexpr TaggedText kMoveRun{"txtSayMoveRun", "{0} and the cards on it, {1} in all, from {2} to {3}"};
inline constexpr TaggedText kHintMove{"txtSayHintMove", "Hint: {0}"};
inline constexpr TaggedText kAutoMove{"txtSayAutoMove", "Auto: {0}"};
inline constexpr TaggedText kSolutionMove{"txtSaySolutionMove", "Solution: {0}"};
inline constexpr TaggedText kRefused{"txtSayRefused", "That move is not allowed"};

// The check's verdict.
inline constexpr TaggedText kWinnable{"txtSayWinnable", "This game can be won"};
inline constexpr TaggedText kNoWin{"txtSayNoWin", "No win is possible from here"};
inline constexpr TaggedText kLostByMove{"txtSayLostByMove", "The last move lost the game; undo it to win"};
inline constexpr TaggedText kUnknown{"txtSayUnknown", "The check could not tell whether this game can be won"};

// The control the keyboard's focus is on, and a switch's state.
inline constexpr TaggedText kControlState{"txtSayControlState", "{0}: {1}"};
inline constexpr TaggedText kSwitchOn{"txtSaySwitchOn", "on"};
inline constexpr TaggedText kSwitchOff{"txtSaySwitchOff", "off"};

// The counters, on request.
inline constexpr TaggedText kCounters{"txtSayCounters", "Moves: {0}. Time: {1}. Score: {2}."};
inline constexpr TaggedText kMinutes{"txtSayMinutes", "{0} minutes {1} seconds"};

// Every text above, for the checks of the string tables.
std::vector<TaggedText> All();

// The texts, in the player's language.
std::string Card(int card);
std::string Place(solver::Place place);
std::string PlaceHolds(solver::Place place, const solver::Position& table, int movable);
std::string MoveText(const solver::Move& move, int card, control::MoveMaker maker);
std::string Refused();
// Empty while the check runs.
std::string Verdict(control::Winnability verdict);
std::string Counters(int moves, int seconds, int score);
// A control by its caption, with a switch's state when it has one.
std::string Control(const std::string& caption, std::optional<bool> switchedOn);

}  // namespace ui::speech_texts
