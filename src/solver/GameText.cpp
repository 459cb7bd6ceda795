/*
 * Writes a FreeCell game as text and reads it back. Both directions replay the game on a running
 * position, because the number of cards a move carries, when not written, depends on the table
 * just before it. ReadGame splits the text at its first "Moves:" line, lets ReadStart turn the
 * head into a board, then reads and applies one word at a time. Writing and reading share
 * ImpliedCount, so a count is written just where the reader would assume another. A failed read
 * gives nullopt and leaves its reason in error.
 */
#include "solver/GameText.h"

#include <cctype>
#include <charconv>

namespace solver {
namespace {

constexpr std::string_view kDeal = "Deal:";
constexpr std::string_view kMoves = "Moves:";
// Layout only: the reader splits moves at any whitespace, so changing this leaves old texts
// readable.
constexpr int kMovesPerLine = 16;

// The result is a view into the caller's text and lives no longer than it. The casts matter
// because std::isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

char PlaceLetter(Place place) {
  switch (place.kind) {
    case PlaceKind::Column: return static_cast<char>('1' + place.index);
    case PlaceKind::FreeCell: return static_cast<char>('a' + place.index);
    case PlaceKind::Foundation: break;
  }
  return 'h';
}

// The inverse of PlaceLetter, in either case. The cells end at d, so h can't be mistaken for one.
std::optional<Place> ReadPlace(char letter) {
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (c >= '1' && c <= '8') return Place::Column(c - '1');
  if (c >= 'a' && c <= 'd') return Place::Cell(c - 'a');
  if (c == 'h') return Place::Home();
  return std::nullopt;
}

// The number must fill the whole text: "12x" stops from_chars early and fails, as does a value too
// large for int.
bool ParseNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// The header of a game before its moves: "Deal: N" (with an optional Freecells line) or a position.
std::optional<TextBoard> ReadStart(std::string_view head, std::optional<int>& deal, std::string& error) {
  const std::string_view trimmed = Trimmed(head);
  // The untrimmed head goes on, because ReadPosition takes a blank line for an empty column and
  // counts lines for its messages.
  if (!HasLabel(trimmed, kDeal)) return ReadPosition(head, error);
  const auto lineEnd = trimmed.find('\n');
  int number = 0;
  // With no line end, the length computed from npos is still huge, and substr cuts it to what is
  // left.
  if (!ParseNumber(Trimmed(trimmed.substr(kDeal.size(), lineEnd - kDeal.size())), number)) {
    error = "line 1: the deal is not a number";
    return std::nullopt;
  }
  deal = number;
  TextBoard board{Position::FromDealNumber(number), Position::kCells};
  const std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : trimmed.substr(lineEnd + 1);
  if (!Trimmed(rest).empty()) {
    // Only the free-cell count may follow the deal; its cells are empty at the start.
    const std::string_view cells = Trimmed(rest);
    constexpr std::string_view kFreecells = "Freecells:";
    // A further line of text after the cells also fails here, since the view is already trimmed of
    // trailing newlines.
    bool onlyDashes = HasLabel(cells, kFreecells) && cells.find('\n') == std::string_view::npos;
    int count = 0;
    // "Freecells: - -" gives 2, and the label alone gives 0, which is how WriteGame writes a game
    // without cells.
    for (const char c : onlyDashes ? cells.substr(kFreecells.size()) : std::string_view()) {
      count += c == '-';
      onlyDashes = onlyDashes && (c == '-' || c == ' ' || c == '\t');
    }
    if (!onlyDashes || count > Position::kCells) {
      error = "line 2: only a Freecells line of empty cells (one - each, at most 4) may follow the deal";
      return std::nullopt;
    }
    board.freeCells = count;
  }
  return board;
}

}  // namespace

// Onto a card, the ranks of a run differ, so at most one n fits: black 9, red 8, black 7 onto a
// red 10 gives 3. Capacity isn't weighed in that case; ReadStandardMove leaves it to IsLegal.
int ImpliedCount(const Position& before, Place from, Place to, int freeCells) {
  if (from.kind != PlaceKind::Column || to.kind != PlaceKind::Column) return 1;
  const int run = before.RunLength(from.index);
  const CardCode top = before.Top(to.index);
  if (top == 0) {
    const int most = Position::Capacity(before.EmptyCells(freeCells), before.EmptyColumns(), true);
    return std::min(run, most);
  }
  const int height = before.heights[from.index];
  for (int n = 1; n <= run; ++n) {
    if (Stacks(before.columns[from.index][height - n], top)) return n;
  }
  return 0;
}

std::string StandardMove(const Position& before, const Move& move, int freeCells) {
  std::string text{PlaceLetter(move.from), PlaceLetter(move.to)};
  if (move.count != ImpliedCount(before, move.from, move.to, freeCells)) {
    text += "(" + std::to_string(move.count) + ")";
  }
  return text;
}

std::optional<Move> ReadStandardMove(std::string_view word, const Position& before, int freeCells,
                                     std::string& error) {
  const auto from = word.size() >= 2 ? ReadPlace(word[0]) : std::nullopt;
  const auto to = word.size() >= 2 ? ReadPlace(word[1]) : std::nullopt;
  // The foundations are a destination only; no card comes back from them.
  if (!from || !to || from->kind == PlaceKind::Foundation) {
    error = "'" + std::string(word.substr(0, 12)) + "' is not a move (two of 1-8, a-d, h: source then destination)";
    return std::nullopt;
  }
  Move move{*from, *to, static_cast<std::uint8_t>(ImpliedCount(before, *from, *to, freeCells))};
  if (word.size() > 2) {
    int count = 0;
    // The shortest form, "54(2)", has five characters. For "54(12)" the digits are substr(3, 2).
    // The upper bound also keeps the count within a byte.
    const bool written = word.size() >= 5 && word[2] == '(' && word.back() == ')' &&
                         ParseNumber(word.substr(3, word.size() - 4), count) && count >= 1 &&
                         count < Position::kMaxHeight;
    if (!written || from->kind != PlaceKind::Column || to->kind != PlaceKind::Column) {
      error = "'" + std::string(word.substr(0, 12)) + "' is not a move (a count in parentheses is for column to column)";
      return std::nullopt;
    }
    move.count = static_cast<std::uint8_t>(count);
  }
  // An implied count of 0 means no card of the run fits the target, so it is refused before
  // IsLegal is asked.
  if (move.count == 0 || !before.IsLegal(move, freeCells)) {
    error = "'" + std::string(word) + "' is not allowed there by the rules";
    return std::nullopt;
  }
  return move;
}

// With a deal number the start position itself isn't written, so it must be the one that number
// deals, or the moves would be read back on another table.
std::string WriteGame(const TextGame& game) {
  std::string text;
  if (game.deal) {
    text = std::string(kDeal) + " " + std::to_string(*game.deal) + "\n";
    if (game.start.freeCells != Position::kCells) {
      text += "Freecells:";
      for (int i = 0; i < game.start.freeCells; ++i) text += " -";
      text += "\n";
    }
  } else {
    text = WritePosition(game.start.position, game.start.freeCells);
  }
  text += kMoves;
  Position position = game.start.position;
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    text += i % kMovesPerLine == 0 && i > 0 ? '\n' : ' ';
    text += StandardMove(position, game.moves[i], game.start.freeCells);
    // Applied only after the move is written, as StandardMove needs the table before it.
    position.Apply(game.moves[i]);
  }
  text += '\n';
  return text;
}

std::optional<TextGame> ReadGame(std::string_view text, std::string& error) {
  std::size_t movesAt = std::string_view::npos;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (HasLabel(Trimmed(text.substr(at, end - at)), kMoves)) {
      movesAt = at;
      break;
    }
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  TextGame game;
  const auto start = ReadStart(text.substr(0, movesAt), game.deal, error);
  if (!start) return std::nullopt;
  game.start = *start;
  if (movesAt == std::string_view::npos) return game;
  // The label may be indented; trimming puts it at the front, so cutting its length removes
  // exactly the label.
  std::string_view rest = Trimmed(text.substr(movesAt));
  rest.remove_prefix(kMoves.size());
  Position position = game.start.position;
  std::size_t index = 0;
  while (true) {
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    if (rest.empty()) break;
    std::size_t length = 0;
    while (length < rest.size() && !std::isspace(static_cast<unsigned char>(rest[length]))) ++length;
    // Counts moves from 1 across line breaks, for the error message.
    ++index;
    std::string moveError;
    const auto move = ReadStandardMove(rest.substr(0, length), position, game.start.freeCells, moveError);
    if (!move) {
      error = "move " + std::to_string(index) + ": " + moveError;
      return std::nullopt;
    }
    // Apply checks nothing itself; the move has just passed ReadStandardMove on this same
    // position.
    position.Apply(*move);
    game.moves.push_back(*move);
    rest.remove_prefix(length);
  }
  return game;
}

// The moves must be legal in order, as those from ReadGame are, because they are applied
// unchecked.
Position FinalPosition(const TextGame& game) {
  Position position = game.start.position;
  for (const auto& move : game.moves) position.Apply(move);
  return position;
}

}  // namespace solver
