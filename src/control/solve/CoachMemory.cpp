/*
 * Writes the coach's memory as five lines of text and reads it back only for the same game and the
 * same opening moves. ToText stores the moves up to the furthest one the memory speaks of, and
 * FromText rebuilds that prefix from the moves at hand and compares the two texts. Reading is all
 * or nothing: one bad field gives an empty memory.
 */
#include "control/solve/CoachMemory.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/Log.h"

namespace control {
namespace {

constexpr const char* kTag = "Coach";

// The count must not pass the end of moves: ToText clamps it and FromText checks it before
// calling.
std::string Prefix(const std::vector<table::DataCardResume>& moves, std::size_t count) {
  return table::DataCardResume::ToText({moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(count)});
}

// The number must fill the whole text: "12" is read, while "", "-1" and "12x" give nothing.
std::optional<std::size_t> Count(std::string_view text) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find(by, at);
    parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) return parts;
    at = next + 1;
  }
}

std::optional<LosingMove> ReadLosingMove(std::string_view text, std::size_t furthest) {
  const std::vector<std::string_view> words = Split(text, ' ');
  if (words.size() != 5) return std::nullopt;
  // The move is itself three words, so its text runs from the start to just before the space ahead
  // of the card. The words are views into text, which lets their pointers give that offset.
  const std::string move(text.substr(0, static_cast<std::size_t>(words[3].data() - text.data()) - 1));
  const auto parsed = solver::Move::Parse(move);
  const auto card = Count(words[3]);
  const auto number = Count(words[4]);
  // The upper bounds are checked here, before the casts to int; a card or number of 0 is left for
  // IsSound to refuse.
  if (!parsed || !card || !number || *card > 52 || *number > furthest) return std::nullopt;
  const LosingMove losing{*parsed, static_cast<int>(*card), static_cast<int>(*number)};
  return losing.IsSound() ? std::optional<LosingMove>(losing) : std::nullopt;
}

}  // namespace

std::string CoachMemory::ToText(const std::string& game, const std::vector<table::DataCardResume>& moves) const {
  if (Empty()) return "";
  // The last winnable count is the largest, as they are kept lowest first. With counts 3 and 7 and
  // a losing move numbered 8, eight moves are stored.
  std::size_t furthest = winnable.empty() ? 0 : winnable.back();
  if (losingMove) furthest = std::max(furthest, static_cast<std::size_t>(losingMove->number));
  furthest = std::min(furthest, moves.size());
  std::string text = game + "\n" + std::to_string(furthest) + "\n" + Prefix(moves, furthest) + "\n";
  if (losingMove) {
    text += losingMove->move.ToString() + " " + std::to_string(losingMove->card) + " " + std::to_string(losingMove->number);
  } else {
    text += "-";
  }
  text += "\n";
  for (std::size_t i = 0; i < winnable.size(); ++i) text += (i > 0 ? " " : "") + std::to_string(winnable[i]);
  return text;
}

CoachMemory CoachMemory::FromText(std::string_view text, const std::string& game,
                                  const std::vector<table::DataCardResume>& moves) {
  if (text.empty()) return {};
  const std::vector<std::string_view> lines = Split(text, '\n');
  // Another game's memory, or one of moves since undone and played otherwise, is not this table's.
  if (lines.size() != 5 || lines[0] != game) return {};
  const auto furthest = Count(lines[1]);
  if (!furthest || *furthest > moves.size() || lines[2] != Prefix(moves, *furthest)) return {};
  CoachMemory memory;
  if (lines[3] != "-") {
    memory.losingMove = ReadLosingMove(lines[3], *furthest);
    if (!memory.losingMove) {
      platform::Log::Warning(kTag, "stored losing move can't be read; none kept");
      return {};
    }
  }
  // With furthest at 12, "3 7 12" is read, but "3 7 7" or "3 13" drops the whole memory, a losing
  // move already read included.
  if (!lines[4].empty()) {
    for (const std::string_view word : Split(lines[4], ' ')) {
      const auto count = Count(word);
      // Lowest first, each within the moves it speaks of.
      if (!count || *count > *furthest || (!memory.winnable.empty() && *count <= memory.winnable.back())) {
        platform::Log::Warning(kTag, "stored winnable positions can't be read; none kept");
        return {};
      }
      memory.winnable.push_back(*count);
    }
  }
  return memory;
}

}  // namespace control
