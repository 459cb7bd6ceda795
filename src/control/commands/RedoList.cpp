/*
 * Keeps undone steps as a stack and stores it as text headed by the game and move list it follows.
 * ToText writes the oldest step first and FromText pushes in that order, so Pop gives the same
 * step after a resume.
 */
#include "control/commands/RedoList.h"

#include <stdexcept>

#include "platform/Log.h"

namespace control {
namespace {

constexpr const char* kTag = "Redo";

}  // namespace

void RedoList::Push(Step step) {
  // An empty step would give redo nothing to play.
  if (!step.empty()) steps_.push_back(std::move(step));
}

std::optional<RedoList::Step> RedoList::Pop() {
  if (steps_.empty()) return std::nullopt;
  Step step = std::move(steps_.back());
  steps_.pop_back();
  return step;
}

std::string RedoList::ToText(const std::string& game, const std::string& moves) const {
  if (steps_.empty()) return "";
  // Neither game nor moves may hold a newline, since FromText splits at the first two.
  std::string text = game + "\n" + moves + "\n";
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (i > 0) text += "|";
    text += table::DataCardResume::ToText(steps_[i]);
  }
  return text;
}

RedoList RedoList::FromText(std::string_view text, const std::string& game, const std::string& moves) {
  RedoList list;
  const std::size_t first = text.find('\n');
  const std::size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
  if (second == std::string_view::npos) {
    // Empty text is how ToText stores an empty list, so it earns no warning.
    if (!text.empty()) platform::Log::Warning(kTag, "stored redo list has no game and moves; nothing to redo");
    return list;
  }
  // A list left by another game, or by moves that an older version made after it, is not this table's.
  if (text.substr(0, first) != game || text.substr(first + 1, second - first - 1) != moves) return list;
  std::string_view rest = text.substr(second + 1);
  try {
    while (!rest.empty()) {
      const std::size_t bar = rest.find('|');
      list.Push(table::DataCardResume::Parse(rest.substr(0, bar)));
      if (bar == std::string_view::npos) break;
      rest = rest.substr(bar + 1);
    }
  } catch (const std::invalid_argument& error) {
    platform::Log::Warning(kTag, std::string("stored redo list can't be read; nothing to redo: ") + error.what());
    // Steps before the unreadable one are already pushed. The lost later ones would have to be
    // redone first, so the rest can't be kept.
    list.Clear();
  }
  return list;
}

}  // namespace control
