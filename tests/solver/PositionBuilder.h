#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "solver/Position.h"

// Builds small positions for rule tests from text such as "KS QH JC": rank A 2..9 T J Q K, suit
// D H C S. Cards not placed anywhere count as home only when the test says so.
inline int CardFromText(const std::string& text) {
  const std::string ranks = "A23456789TJQK";
  const std::string suits = "DHCS";
  return static_cast<int>(suits.find(text[1])) * 13 + static_cast<int>(ranks.find(text[0])) + 1;
}

inline solver::Position MakePosition(const std::vector<std::string>& columns, const std::vector<std::string>& cells = {},
                                     std::array<int, 4> home = {0, 0, 0, 0}) {
  solver::Position p;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    std::istringstream in(columns[c]);
    std::string card;
    while (in >> card) p.columns[c][p.heights[c]++] = static_cast<solver::CardCode>(CardFromText(card));
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i].empty()) p.cells[i] = static_cast<solver::CardCode>(CardFromText(cells[i]));
  }
  for (int s = 0; s < 4; ++s) p.home[s] = static_cast<std::uint8_t>(home[s]);
  return p;
}
