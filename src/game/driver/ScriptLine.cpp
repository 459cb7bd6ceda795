/*
 * Turns one line of a play script into a typed command, or into a reason why it is none. Parse
 * splits the line into words and tries the fixed command words first; what matches none of them is
 * read as a card move. Each branch sets the kind and the fields that go with it, leaving the
 * others at their defaults. Words a message quotes because they were not recognised pass through
 * Escaped first.
 */
#include "game/driver/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "control/LevelManager.h"

namespace game {
namespace {

// Runs of whitespace count as one separator, so no word is ever empty; a blank line gives an empty
// list, which Parse must refuse before it looks at words[0].
std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word must be the number: "1.5s" stops at the s and is refused. from_chars also reads
// "inf" and "nan", and a NaN would slip through the caller's range test because each comparison
// with it is false, hence isfinite.
std::optional<double> Seconds(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || at != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The keys of keyboard play by the names a script gives them.
std::optional<platform::Key> KeyNamed(const std::string& name) {
  if (name == "space") return platform::Key::Space;
  if (name.size() != 1) return std::nullopt;
  const char c = name[0];
  // Counts on Num1 to Num8 being consecutive in platform::Key: '3' becomes Num1 + 2.
  if (c >= '1' && c <= '8') return static_cast<platform::Key>(static_cast<int>(platform::Key::Num1) + (c - '1'));
  if (std::string_view("abcdqwerh").find(c) == std::string_view::npos) return std::nullopt;
  // Letters are offsets from A, so 'h' is A + 7; the enum must keep them in alphabetical order.
  // Capitals were refused above.
  return static_cast<platform::Key>(static_cast<int>(platform::Key::A) + (c - 'a'));
}

}  // namespace

std::optional<ScriptLine> ScriptLine::Parse(std::string_view line, std::string& error) {
  const std::vector<std::string> words = Words(line);
  // The only place that writes error, so a successful Parse leaves the caller's string as it was.
  const auto fail = [&error](std::string why) -> std::optional<ScriptLine> {
    error = std::move(why);
    return std::nullopt;
  };
  if (words.empty()) return fail("empty line");
  const std::string& command = words[0];
  ScriptLine parsed;
  const auto single = [&](Kind kind) -> std::optional<ScriptLine> {
    if (words.size() > 1) return fail("'" + command + "' takes nothing after it");
    parsed.kind = kind;
    return parsed;
  };
  if (command == "undo") return single(Kind::Undo);
  if (command == "redo") return single(Kind::Redo);
  if (command == "rewind") return single(Kind::Rewind);
  if (command == "hint") return single(Kind::Hint);
  if (command == "restart") return single(Kind::Restart);
  if (command == "auto") return single(Kind::Auto);
  if (command == "quit") return single(Kind::Quit);
  if (command == "solve") return single(Kind::Solve);
  if (command == "keys") {
    // words[0] is the command itself, so 32 keys make 33 words.
    if (words.size() < 2 || words.size() > kMaxKeys + 1) {
      return fail("keys needs 1 to " + std::to_string(kMaxKeys) + " key names");
    }
    parsed.kind = Kind::Keys;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const auto key = KeyNamed(words[i]);
      if (!key) return fail("keys takes 1-8, a-d, q, w, e, r, h and space, not '" + Escaped(words[i]) + "'");
      parsed.keys.push_back(*key);
    }
    return parsed;
  }
  if (command == "new") {
    parsed.kind = Kind::New;
    parsed.route = words.size() > 1 ? words[1] : "";
    const bool plain = parsed.route == "easy" || parsed.route == "medium" || parsed.route == "hard" || parsed.route == "daily";
    if (plain && words.size() == 2) return parsed;
    if (parsed.route == "numbered") {
      int deal = -1;
      // Left empty unless there are exactly three words, so a missing number and a surplus word
      // fail the same test below. A number too big for int fails through the from_chars error
      // code.
      const std::string number = words.size() == 3 ? words[2] : "";
      const char* end = number.data() + number.size();
      const auto [at, failed] = std::from_chars(number.data(), end, deal);
      const int maxDeal = control::LevelManager::MAX_SEED;
      if (number.empty() || failed != std::errc{} || at != end || deal < 0 || deal > maxDeal) {
        return fail("new numbered needs a deal number from 0 to " + std::to_string(maxDeal));
      }
      parsed.deal = deal;
      return parsed;
    }
    if (plain) return fail("'new " + parsed.route + "' takes nothing after it");
    return fail("new needs easy, medium, hard, daily or numbered N");
  }
  if (command == "wait") {
    const auto seconds = words.size() == 2 ? Seconds(words[1]) : std::nullopt;
    if (!seconds || *seconds < 0.0 || *seconds > kMaxWaitSeconds) {
      return fail("wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)));
    }
    parsed.kind = Kind::Wait;
    parsed.seconds = *seconds;
    return parsed;
  }
  if (command == "tap") {
    const auto place = words.size() == 2 ? solver::Place::Parse(words[1]) : std::nullopt;
    if (!place || place->kind == solver::PlaceKind::Foundation) return fail("tap needs a column or free cell");
    parsed.kind = Kind::Tap;
    parsed.place = *place;
    return parsed;
  }
  // Tested ahead of the whole-line reading, so that a valid move with surplus words gets its own
  // message.
  if (words.size() > 3 && solver::Move::Parse(words[0] + " " + words[1] + " " + words[2])) {
    return fail("a move takes nothing after its count");
  }
  if (const auto move = solver::Move::Parse(line)) {
    // A move from a foundation to itself stays a Move, as a tap can't name a foundation. For the
    // others the count picks the card: 3 taps the third from the top.
    if (move->from == move->to && move->from.kind != solver::PlaceKind::Foundation) {
      parsed.kind = Kind::Tap;
      parsed.place = move->from;
      parsed.tapCount = move->count;
      return parsed;
    }
    parsed.kind = Kind::Move;
    parsed.move = *move;
    return parsed;
  }
  return fail("unknown command '" + Escaped(line) + "'");
}

std::string ScriptLine::Escaped(std::string_view text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    // Where char is signed, a byte such as 0xe9 is negative and would index digits out of range;
    // unsigned, it gives \xe9.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
      out += "\\x";
      out += digits[byte >> 4];
      out += digits[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace game
