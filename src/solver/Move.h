#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

enum class PlaceKind : std::uint8_t { Column, FreeCell, Foundation };

// A column (index 0..7), a free cell (0..3) or the foundations (index unused).
struct Place {
  PlaceKind kind = PlaceKind::Column;
  std::uint8_t index = 0;

  static constexpr Place Column(int i) { return {PlaceKind::Column, static_cast<std::uint8_t>(i)}; }
  static constexpr Place Cell(int i) { return {PlaceKind::FreeCell, static_cast<std::uint8_t>(i)}; }
  static constexpr Place Home() { return {PlaceKind::Foundation, 0}; }

  // "1".."8", "a".."d" or "h".
  std::string ToString() const;
  static std::optional<Place> Parse(std::string_view text);

  bool operator==(const Place&) const = default;
};

// One card movement of a solution: count cards from the top of from onto to.
struct Move {
  Place from;
  Place to;
  std::uint8_t count = 1;

  // "SRC DST COUNT", e.g. "3 a 1".
  std::string ToString() const;
  static std::optional<Move> Parse(std::string_view text);

  bool operator==(const Move&) const = default;
};

}  // namespace solver
