#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "solver/AutoPlay.h"
#include "solver/MoveGenerator.h"
#include "solver/StateKey.h"

namespace {

using solver::Position;

// The position as a set: sorted column texts and sorted cells, home by suit. Written apart
// from the codec so that it can judge it.
std::string SetForm(const Position& p) {
  std::vector<std::string> columns;
  for (int c = 0; c < Position::kColumns; ++c) {
    std::string column;
    for (int i = 0; i < p.heights[c]; ++i) column += std::to_string(p.columns[c][i]) + ",";
    columns.push_back(column);
  }
  std::sort(columns.begin(), columns.end());
  std::vector<int> cells(p.cells.begin(), p.cells.end());
  std::sort(cells.begin(), cells.end());
  std::string form;
  for (const auto& c : columns) form += "[" + c + "]";
  for (int c : cells) form += std::to_string(c) + ";";
  for (int h : p.home) form += std::to_string(h) + "/";
  return form;
}

// Random legal play from several deals: every position reached must survive the codec, and two
// positions share a key exactly when they are the same set.
TEST(StateKeyTest, KeysAreCanonicalAndDecodeToTheSamePosition) {
  std::mt19937 random(7);
  solver::MoveList moves;
  for (int deal = 1; deal <= 12; ++deal) {
    const Position start = Position::FromDealNumber(deal);
    solver::KeyCodec codec;
    codec.Reset(start);
    std::map<std::string, std::string> formOfKey;
    Position p = start;
    for (int step = 0; step < 400; ++step) {
      solver::MoveGenerator::Generate(p, 4, moves);
      if (moves.Empty()) break;
      p.Apply(moves[static_cast<int>(random() % static_cast<unsigned>(moves.Size()))].move);
      if (step % 3 == 0) solver::AutoPlay::Run(p, 4);

      const auto key = codec.Encode(p);
      const Position decoded = codec.Decode(key);
      ASSERT_EQ(SetForm(decoded), SetForm(p)) << "deal " << deal << " step " << step;
      ASSERT_EQ(codec.Encode(decoded), key);

      // The same table with its columns and cells in another order has the same key.
      Position shuffled = p;
      std::reverse(shuffled.columns.begin(), shuffled.columns.end());
      std::reverse(shuffled.heights.begin(), shuffled.heights.end());
      std::rotate(shuffled.cells.begin(), shuffled.cells.begin() + 1, shuffled.cells.end());
      ASSERT_EQ(codec.Encode(shuffled), key);

      std::string bytes(reinterpret_cast<const char*>(key.words.data()), sizeof key.words);
      const auto [it, added] = formOfKey.emplace(bytes, SetForm(p));
      ASSERT_EQ(it->second, SetForm(p)) << "two different positions share a key";
    }
  }
}

}  // namespace
