/*
 * Words the table, the moves and the game's state as translated phrases. Card and Place name
 * single things, Holds and Destination build on them, and PlaceHolds and MoveText set the results
 * into larger templates through Format. No function keeps anything between calls: the position,
 * the card and the counters all come from the caller.
 */
#include "ui/speech/SpeechTexts.h"

#include "platform/TextFormat.h"
#include "solver/CardCode.h"

namespace ui::speech_texts {
namespace {

using services::localization::Translate;

// The values go in as they are, so callers translate the inner phrases before passing them.
std::string Format(const TaggedText& text, const std::vector<std::string>& values) {
  return platform::FormatPlaceholders(Translate(text), values);
}

// Where a move goes: a foundation is "the foundation", not the row of them.
std::string Destination(solver::Place place) {
  return place.kind == solver::PlaceKind::Foundation ? Translate(kToFoundation) : Place(place);
}

// Says what is on show at a place, or the empty wording when nothing is.
std::string Holds(solver::Place place, const solver::Position& table) {
  switch (place.kind) {
    case solver::PlaceKind::Column: {
      const int height = table.heights[place.index];
      if (height == 0) return Translate(kEmpty);
      const std::string top = Card(table.columns[place.index][height - 1]);
      // The card under the top one is read only from height 2 up; at height 1 its index would be
      // -1.
      return height == 1 ? top : Format(kOn, {top, Card(table.columns[place.index][height - 2])});
    }
    case solver::PlaceKind::FreeCell: {
      const int card = table.cells[place.index];
      return card == solver::kNoCard ? Translate(kEmpty) : Card(card);
    }
    case solver::PlaceKind::Foundation:
      break;
  }
  std::string tops;
  for (int suit = 0; suit < solver::kSuits; ++suit) {
    // home holds the rank of each suit's top card, with 0 for a suit not yet started. If two suits
    // stand at 3 and 5, just those two cards are listed, parted by a comma.
    if (table.home[suit] == 0) continue;
    tops += (tops.empty() ? "" : ", ") + Card(solver::MakeCard(suit, table.home[suit]));
  }
  return tops.empty() ? Translate(kEmpty) : tops;
}

}  // namespace

// The list is written by hand: a new text has to be added here or it will be absent from the
// result. The rank and suit names follow at the end.
std::vector<TaggedText> All() {
  std::vector<TaggedText> all{kCard,     kColumn,    kFreeCell,   kFoundations, kToFoundation, kPlaceHolds,
                              kPlaceRun, kOn,        kEmpty,      kOneCanMove,  kCanMove,      kMove,
                              kMoveRun,  kHintMove,  kAutoMove,   kSolutionMove, kRefused,     kWinnable,
                              kNoWin,    kLostByMove, kUnknown,   kCounters,    kMinutes,      kControlState,
                              kSwitchOn, kSwitchOff};
  all.insert(all.end(), kRanks.begin(), kRanks.end());
  all.insert(all.end(), kSuits.begin(), kSuits.end());
  return all;
}

std::string Card(int card) {
  if (card < 1 || card > solver::kDeckSize) return "?";
  // Ranks count from 1 and suits from 0, so only the rank is shifted to index its table.
  return Format(kCard, {Translate(kRanks[solver::RankOf(card) - 1]), Translate(kSuits[solver::SuitOf(card)])});
}

std::string Place(solver::Place place) {
  switch (place.kind) {
    case solver::PlaceKind::Column:
      return Format(kColumn, {std::to_string(place.index + 1)});
    case solver::PlaceKind::FreeCell:
      return Format(kFreeCell, {std::to_string(place.index + 1)});
    case solver::PlaceKind::Foundation:
      break;
  }
  return Translate(kFoundations);
}

// `movable` is how many cards can leave the column together. With 3, the run's wording is added
// after the contents; with 0 the column is described like any other place.
std::string PlaceHolds(solver::Place place, const solver::Position& table, int movable) {
  const std::string holds = Holds(place, table);
  // A free cell holds one card and the foundations give none back: only a column's run is told.
  if (place.kind != solver::PlaceKind::Column || movable < 1) return Format(kPlaceHolds, {Place(place), holds});
  const std::string run = movable == 1 ? Translate(kOneCanMove) : Format(kCanMove, {std::to_string(movable)});
  return Format(kPlaceRun, {Place(place), holds, run});
}

// Builds the plain sentence first and then wraps it by who made the move, so the wrappers share
// one wording. The move itself does not carry the card, so the caller has to name it; a count
// above 1 adds the run's length. The player's own move is returned unwrapped.
std::string MoveText(const solver::Move& move, int card, control::MoveMaker maker) {
  const std::string words =
      move.count > 1 ? Format(kMoveRun, {Card(card), std::to_string(move.count), Place(move.from), Destination(move.to)})
                     : Format(kMove, {Card(card), Place(move.from), Destination(move.to)});
  switch (maker) {
    case control::MoveMaker::Player:
      return words;
    case control::MoveMaker::Hint:
      return Format(kHintMove, {words});
    case control::MoveMaker::AutoComplete:
      return Format(kAutoMove, {words});
    case control::MoveMaker::Playback:
      break;
  }
  return Format(kSolutionMove, {words});
}

std::string Refused() { return Translate(kRefused); }

// An empty string means there is nothing to tell yet, as the check is still running.
std::string Verdict(control::Winnability verdict) {
  switch (verdict) {
    case control::Winnability::Winnable:
      return Translate(kWinnable);
    case control::Winnability::Lost:
      return Translate(kNoWin);
    case control::Winnability::LostByMove:
      return Translate(kLostByMove);
    case control::Winnability::Unknown:
      return Translate(kUnknown);
    case control::Winnability::Checking:
      break;
  }
  return {};
}

// Minutes and seconds are passed as plain numbers without padding: 125 seconds give 2 and 5.
std::string Counters(int moves, int seconds, int score) {
  const std::string time = Format(kMinutes, {std::to_string(seconds / 60), std::to_string(seconds % 60)});
  return Format(kCounters, {std::to_string(moves), time, std::to_string(score)});
}

std::string Control(const std::string& caption, std::optional<bool> switchedOn) {
  // Tests whether a state was given, not what it is: a switch that is off still goes on to the
  // next line, and only a control with no state returns its bare caption.
  if (!switchedOn) return caption;
  return Format(kControlState, {caption, Translate(*switchedOn ? kSwitchOn : kSwitchOff)});
}

}  // namespace ui::speech_texts
