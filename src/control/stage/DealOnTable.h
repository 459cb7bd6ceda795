#pragma once

#include <string>

namespace control {

// The deal on the table as the top bar and the result window name it: which kind of deal it is
// and its number or day. The words are the HUD's, in the player's language.
struct DealOnTable {
  // Pasted: a position or game brought in as text, no deal of the numbered ones.
  enum class Kind { None, Numbered, Daily, Pasted };

  Kind kind = Kind::None;
  // A numbered deal's number.
  int number = 0;
  // A daily challenge's day.
  int year = 0;
  int month = 0;
  int day = 0;

  // The day as the texts write it, "2024-03-14".
  std::string Day() const;

  bool operator==(const DealOnTable&) const = default;
};

}  // namespace control
