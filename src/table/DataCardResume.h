#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace table {

// One player move as it is saved for resuming: the bottom card of the moved run, where it went
// and what it lay on before.
struct DataCardResume {
  int id = 0;
  int bestPlaceId = 0;
  int parentID = 0;

  friend bool operator==(const DataCardResume&, const DataCardResume&) = default;

  // "id+bestPlaceId+parentID*" for each move in order, nothing between them.
  static std::string ToText(const std::vector<DataCardResume>& moves);
  // The moves of a saved text; the empty text has none, and what follows the last '*' is ignored.
  // Throws std::invalid_argument naming a record that isn't three decimal integers joined by '+'.
  static std::vector<DataCardResume> Parse(std::string_view text);
  // The moves before the first record that can't be read; error says why it can't, and stays
  // empty when every record could be read.
  static std::vector<DataCardResume> ParsePrefix(std::string_view text, std::string& error);
};

}  // namespace table
