/*
 * Turns a finished game into one JSON object and reads such text back. FromJson checks the
 * version, then that the text is an object, then takes the fields one by one, and last checks the
 * result's name and the limits. The first failure ends the reading with its reason in error, and
 * no partly filled record gets out. ToJson writes the same keys FromJson asks for, so a field
 * added to one must be added to the other, with a version test for rows stored before it.
 */
#include "control/GameRecord.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>

namespace control {
namespace {

// Indexed by GameRecord::Result when writing and searched for it when reading, so the order must
// be that of the enum: Won is 0, Lost 1 and Solved 2.
constexpr std::array<const char*, 3> kResults = {"won", "lost", "solved"};
// Bounds of a sound record: far past any real game, short of what would trouble a reader.
constexpr std::size_t kMaxMoveList = 1 << 20;
constexpr std::size_t kMaxName = 16;

// Copies one named field into value after checking its JSON type, so get meets no type mismatch. A
// failure leaves value untouched and puts the field's name in error.
template <typename T>
bool Take(const nlohmann::json& json, const char* name, T& value, std::string& error) {
  const auto it = json.find(name);
  if (it == json.end()) {
    error = std::string("no ") + name;
    return false;
  }
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) {
      error = std::string(name) + " is not true or false";
      return false;
    }
    value = it->get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) {
      error = std::string(name) + " is not a text";
      return false;
    }
    value = it->get<std::string>();
  } else {
    // The range is tested in 64 bits before narrowing: 3000000000 for an int field is refused
    // rather than wrapped.
    if (!it->is_number_integer() || it->get<std::int64_t>() < std::numeric_limits<T>::min() ||
        it->get<std::int64_t>() > std::numeric_limits<T>::max()) {
      error = std::string(name) + " is not a whole number in range";
      return false;
    }
    value = static_cast<T>(it->get<std::int64_t>());
  }
  return true;
}

}  // namespace

// losingMove is written even when there is none, as null, because TakeLosingMove refuses a version
// 2 record without the key.
std::string GameRecord::ToJson() const {
  const nlohmann::json json = {
      {"deal", deal},     {"daily", daily},   {"freeCells", freeCells},
      {"playedAt", playedAt}, {"seconds", seconds}, {"moves", moves},
      {"score", score},   {"result", kResults[static_cast<std::size_t>(result)]},
      {"ending", ending}, {"hints", hints},   {"solverPlayed", solverPlayed},
      {"moveList", moveList},
      {"losingMove", losingMove ? nlohmann::json{{"move", losingMove->move.ToString()},
                                                 {"card", losingMove->card},
                                                 {"number", losingMove->number}}
                                : nlohmann::json(nullptr)},
  };
  return json.dump();
}

namespace {

// The losing move of a version 2 record: null, or the move as the play scripts write it, the
// card moved and its place in the game's moves.
bool TakeLosingMove(const nlohmann::json& json, std::optional<LosingMove>& losing, std::string& error) {
  const auto it = json.find("losingMove");
  if (it == json.end()) {
    error = "no losingMove";
    return false;
  }
  if (it->is_null()) return true;
  LosingMove move;
  std::string text;
  if (!it->is_object()) {
    error = "losingMove is not a move";
    return false;
  }
  if (!Take(*it, "move", text, error) || !Take(*it, "card", move.card, error) || !Take(*it, "number", move.number, error)) {
    // A missing card reads as "losingMove: no card".
    error = "losingMove: " + error;
    return false;
  }
  const auto parsed = solver::Move::Parse(text);
  if (parsed) move.move = *parsed;
  if (!parsed || !move.IsSound()) {
    error = "losingMove is not a move of the game";
    return false;
  }
  losing = move;
  return true;
}

}  // namespace

std::optional<GameRecord> GameRecord::FromJson(const std::string& text, std::string& error, int version) {
  if (version < kOldestVersion || version > kVersion) {
    error = "version " + std::to_string(version) + " is no version of the record";
    return std::nullopt;
  }
  // With exceptions off, unreadable text comes back as a discarded value.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  GameRecord record;
  std::string result;
  // The chain stops at the first failure, so error tells of that field. Version 1 skips the last
  // step and keeps losingMove empty.
  if (!Take(json, "deal", record.deal, error) || !Take(json, "daily", record.daily, error) ||
      !Take(json, "freeCells", record.freeCells, error) || !Take(json, "playedAt", record.playedAt, error) ||
      !Take(json, "seconds", record.seconds, error) || !Take(json, "moves", record.moves, error) ||
      !Take(json, "score", record.score, error) || !Take(json, "result", result, error) ||
      !Take(json, "ending", record.ending, error) || !Take(json, "hints", record.hints, error) ||
      !Take(json, "solverPlayed", record.solverPlayed, error) || !Take(json, "moveList", record.moveList, error) ||
      (version >= 2 && !TakeLosingMove(json, record.losingMove, error))) {
    return std::nullopt;
  }
  // "solved" stops the search at 2, which is Result::Solved; an unknown name runs to 3, the
  // array's size.
  std::size_t kind = 0;
  while (kind < kResults.size() && result != kResults[kind]) ++kind;
  if (kind == kResults.size()) {
    error = "result is not won, lost or solved";
    return std::nullopt;
  }
  record.result = static_cast<Result>(kind);
  if (record.freeCells < 0 || record.freeCells > 4 || record.seconds < 0 || record.moves < 0 || record.hints < 0) {
    error = "a count out of range";
    return std::nullopt;
  }
  if (record.moveList.size() > kMaxMoveList || record.daily.size() > kMaxName || record.ending.size() > kMaxName) {
    error = "a text longer than any game writes";
    return std::nullopt;
  }
  return record;
}

}  // namespace control
