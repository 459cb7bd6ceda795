#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "control/solve/LosingMove.h"

namespace control {

// One finished game as the history keeps it.
struct GameRecord {
  // How the game ended.
  enum class Result { Won, Lost, Solved };

  // The numbered deal, or the deck of the daily challenge.
  int deal = 0;
  // The daily challenge's day as YYYY-MM-DD; empty for a numbered deal.
  std::string daily;
  int freeCells = 4;
  // When the game ended, in seconds since 1970 (UTC).
  std::int64_t playedAt = 0;
  int seconds = 0;
  int moves = 0;
  int score = 0;
  Result result = Result::Lost;
  // What ended a lost game: "restart", "new" (another deal) or "left" (back to the calendar).
  std::string ending;
  int hints = 0;
  bool solverPlayed = false;
  // The table's saved move list, in its own form.
  std::string moveList;
  // The move that turned the table from proved winnable to proved lost, when the game was lost so.
  std::optional<LosingMove> losingMove;

  bool operator==(const GameRecord&) const = default;

  // The stored form, version kVersion: one JSON object. Version 1 had no losing move.
  static constexpr int kVersion = 2;
  static constexpr int kOldestVersion = 1;
  std::string ToJson() const;
  // Reads a record of a version from kOldestVersion to kVersion; nullopt with the reason for one
  // that isn't whole and sound.
  static std::optional<GameRecord> FromJson(const std::string& text, std::string& error, int version = kVersion);
};

}  // namespace control
