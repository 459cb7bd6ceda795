/*
 * Converts places and moves to their text form and back; parsing checks only the form, so "h 1 1"
 * is accepted here although Position::IsLegal refuses a foundation as source.
 */
#include "solver/Move.h"

#include <charconv>
#include <sstream>

namespace solver {

std::string Place::ToString() const {
  switch (kind) {
    case PlaceKind::Column:
      return std::string(1, static_cast<char>('1' + index));
    case PlaceKind::FreeCell:
      return std::string(1, static_cast<char>('a' + index));
    case PlaceKind::Foundation:
      break;
  }
  return "h";
}

std::optional<Place> Place::Parse(std::string_view text) {
  if (text.size() != 1) return std::nullopt;
  const char c = text[0];
  if (c >= '1' && c <= '8') return Column(c - '1');
  if (c >= 'a' && c <= 'd') return Cell(c - 'a');
  if (c == 'h') return Home();
  return std::nullopt;
}

std::string Move::ToString() const {
  return from.ToString() + " " + to.ToString() + " " + std::to_string(count);
}

std::optional<Move> Move::Parse(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string src, dst, countText, extra;
  // Exactly three words are wanted: a fourth makes the read into extra succeed, and the text is
  // refused.
  if (!(in >> src >> dst >> countText) || (in >> extra)) return std::nullopt;
  auto from = Place::Parse(src);
  auto to = Place::Parse(dst);
  int count = 0;
  auto [ptr, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
  // The count must be a number to its last character, so "2x" is refused.
  if (!from || !to || ec != std::errc() || ptr != countText.data() + countText.size()) return std::nullopt;
  // The longest run is king to ace, 13 cards, and the range makes the cast below lossless.
  if (count < 1 || count > 13) return std::nullopt;
  return Move{*from, *to, static_cast<std::uint8_t>(count)};
}

}  // namespace solver
