/*
 * Turns moves, notices and deals into the HUD's wording. MoveWords works from the inside out: Card
 * and Place give finished pieces, which then fill the numbered placeholders of a translated form,
 * so a translation can put them in its own order. NoticeText stops earlier and hands back a tagged
 * text still to be translated, while DealName returns a finished string. Nothing is kept between
 * calls but constant lookup tables.
 */
#include "ui/hud/HUDTexts.h"

#include <array>

#include "platform/TextFormat.h"

namespace ui::hud_texts {

using services::localization::Translate;

namespace {

// Ids run suit by suit from 1, hence the shift by one: card 20 gives 19 % 13 = 6, the seven, and
// 19 / 13 = 1, hearts, so 7♥.
std::string Card(int card) {
  static const std::array<const char*, 13> ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // The ids' suit order: diamonds, hearts, clubs, spades.
  static const std::array<const char*, 4> suits{"\u2666", "\u2665", "\u2663", "\u2660"};
  // Has to come before the lookups: card 0 would leave a remainder of -1, which the cast turns
  // into a huge index.
  if (card < 1 || card > 52) return "?";
  return std::string(ranks[static_cast<std::size_t>((card - 1) % 13)]) + suits[static_cast<std::size_t>((card - 1) / 13)];
}

// Column indexes count from 0 and the wording from 1, so index 2 reads as column 3.
std::string Place(solver::Place place, bool from) {
  switch (place.kind) {
    case solver::PlaceKind::Column:
      return platform::FormatPlaceholders(Translate(from ? kFromColumn : kToColumn), {std::to_string(place.index + 1)});
    case solver::PlaceKind::FreeCell:
      return Translate(from ? kFromFreeCell : kToFreeCell);
    case solver::PlaceKind::Foundation:
      break;
  }
  return Translate(kToFoundation);
}

}  // namespace

std::string MoveWords(const control::LosingMove& move, const TaggedText& form) {
  std::string cards = Card(move.card);
  if (move.move.count == 2) cards = platform::FormatPlaceholders(Translate(kRunOfTwo), {cards});
  // The named card is not counted again: a run of 4 reads as the card with the 3 cards on it.
  if (move.move.count > 2) {
    cards = platform::FormatPlaceholders(Translate(kRunOfMore), {cards, std::to_string(move.move.count - 1)});
  }
  return platform::FormatPlaceholders(
      Translate(form), {cards, Place(move.move.from, true), Place(move.move.to, false), std::to_string(move.number)});
}

// The reference stays valid, as it names a constant. The two refusals still hold {0} for the
// caller to fill.
const TaggedText& NoticeText(control::StageMessage message) {
  switch (message) {
    case control::StageMessage::SolverGaveUp:
      return kSolverGaveUp;
    case control::StageMessage::SolverNoWin:
      return kSolverNoWin;
    case control::StageMessage::NoLosingMove:
      return kNoLosingMove;
    case control::StageMessage::LostFromTheStart:
      return kLostFromTheStart;
    case control::StageMessage::StillWinnable:
      return kStillWinnable;
    case control::StageMessage::CheckPending:
      return kCheckPending;
    case control::StageMessage::ReplayRefused:
      return kReplayRefused;
    case control::StageMessage::NoEarlierWinnable:
      return kNoEarlierWinnable;
    case control::StageMessage::PositionCopied:
      return kPositionCopied;
    case control::StageMessage::GameCopied:
      return kGameCopied;
    case control::StageMessage::NotReadyToCopy:
      return kNotReadyToCopy;
    case control::StageMessage::ClipboardRefused:
      return kClipboardRefused;
    case control::StageMessage::NothingToPaste:
      return kNothingToPaste;
    case control::StageMessage::TextRefused:
      return kTextRefused;
    case control::StageMessage::FileRefused:
      break;
  }
  return kFileRefused;
}

std::string DealName(const control::DealOnTable& deal) {
  switch (deal.kind) {
    case control::DealOnTable::Kind::Numbered:
      return platform::FormatPlaceholders(Translate(kDealNumber), {std::to_string(deal.number)});
    case control::DealOnTable::Kind::Daily:
      return platform::FormatPlaceholders(Translate(kDailyDeal), {deal.Day()});
    case control::DealOnTable::Kind::Pasted:
      return Translate(kPastedDeal);
    case control::DealOnTable::Kind::None:
      break;
  }
  return {};
}

}  // namespace ui::hud_texts
