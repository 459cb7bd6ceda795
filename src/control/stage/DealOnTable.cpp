/*
 * Builds the date text, padding month and day so 3 becomes 03.
 */
#include "control/stage/DealOnTable.h"

namespace control {

std::string DealOnTable::Day() const {
  const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(year) + "-" + two(month) + "-" + two(day);
}

}  // namespace control
