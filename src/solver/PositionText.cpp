/*
 * Writes a FreeCell table as text and reads it back: a line for the foundations, one for the free
 * cells, then the columns, a line each with the bottom card first. A PositionReader takes the
 * lines in order and passes every card, those already home included, through Claim, which notes
 * the line it stood on. Duplicates are thus caught as they are read, and the checks of the whole
 * deck and of the column shapes wait until the last line. The first fault ends the reading with a
 * message.
 */
#include "solver/PositionText.h"

#include <array>
#include <cctype>
#include <vector>

namespace solver {
namespace {

// A letter's position is its rank less one, so A at 0 is rank 1 and K at 12 is rank 13.
constexpr std::string_view kRankLetters = "A23456789TJQK";
// Suit letters by the game's suit code (diamonds, hearts, clubs, spades).
constexpr std::string_view kSuitLetters = "DHCS";
// The Foundations line lists the suits in this order, by suit code.
constexpr std::array<int, kSuits> kFoundationOrder = {1, 2, 0, 3};
constexpr std::string_view kFoundations = "Foundations:";
constexpr std::string_view kFreecells = "Freecells:";
// A deal puts at most seven cards in a column; every card laid on them later forms a run.
constexpr int kMostDealtInColumn = 7;

// Blank lines inside the text are kept, since each stands for an empty column. Those at the end
// are dropped, so extra newlines don't count as a ninth column. The views point into the caller's
// text.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Gives 0 for anything that is no rank, including "0", which ReadFoundations therefore handles
// itself. Both "10" and "T" give 10.
int ReadRank(std::string_view text) {
  if (text == "10") return 10;
  if (text.size() != 1) return 0;
  const auto at = kRankLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Failure is -1, because 0 is the code of diamonds.
int ReadSuit(char letter) {
  const auto at = kSuitLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string Quoted(std::string_view word) { return "'" + std::string(word.substr(0, 16)) + "'"; }
std::string LineName(std::size_t index) { return "line " + std::to_string(index + 1); }

// Reads the text's words into a position, checking each word; the whole-deck checks come after.
class PositionReader {
 public:
  // Good for one text only: the board, the column count and the claimed cards carry over from line
  // to line and are not reset.
  std::optional<TextBoard> Read(std::string_view text, std::string& error) {
    const auto lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!ReadLine(lines[i], i, error)) return std::nullopt;
    }
    if (!CheckDeck(error) || !CheckReachable(error)) return std::nullopt;
    return board_;
  }

 private:
  bool ReadLine(std::string_view line, std::size_t index, std::string& error) {
    const bool foundations = HasLabel(line, kFoundations);
    // Labels are looked for before the column count is checked, so these two lines may stand
    // before, between or after the columns.
    if (foundations || HasLabel(line, kFreecells)) {
      // A second line of either would overwrite what the first placed.
      bool& seen = foundations ? foundationsSeen_ : freecellsSeen_;
      if (seen) {
        error = LineName(index) + ": a second " + std::string(foundations ? kFoundations : kFreecells) + " line";
        return false;
      }
      seen = true;
      return foundations ? ReadFoundations(line.substr(kFoundations.size()), index, error)
                         : ReadFreecells(line.substr(kFreecells.size()), index, error);
    }
    // A blank line that isn't at the end counts too, so one between the eighth column and a later
    // label line is refused here.
    if (columns_ == Position::kColumns) {
      error = LineName(index) + ": more than " + std::to_string(Position::kColumns) + " columns";
      return false;
    }
    // A column may start with a colon; a colon alone is an empty column.
    if (!line.empty() && line[0] == ':') line.remove_prefix(1);
    // The number is used up even when the line holds no cards, which keeps later columns in their
    // places.
    const int column = columns_++;
    for (const auto word : Words(line)) {
      if (!Place(word, index, error)) return false;
      auto& height = board_.position.heights[column];
      // Refuses the 20th card: at height 19 the sum reaches kMaxHeight. This also keeps the write
      // below inside the array.
      if (height + 1 >= Position::kMaxHeight) {
        error = LineName(index) + ": column " + std::to_string(column + 1) + " is longer than a game can make it";
        return false;
      }
      board_.position.columns[column][height++] = static_cast<CardCode>(ReadCard(word));
    }
    return true;
  }

  // "H-5" puts the ace to five of hearts home. A suit that isn't listed stays at 0.
  bool ReadFoundations(std::string_view rest, std::size_t index, std::string& error) {
    std::array<bool, kSuits> seen{};
    for (const auto word : Words(rest)) {
      const int suit = word.size() >= 3 && word[1] == '-' ? ReadSuit(word[0]) : -1;
      const std::string_view rankText = word.size() >= 3 ? word.substr(2) : std::string_view();
      const int rank = rankText == "0" ? 0 : ReadRank(rankText);
      // A rank of 0 is a fault unless the text really was "0", the empty foundation.
      if (suit < 0 || (rank == 0 && rankText != "0")) {
        error = LineName(index) + ": " + Quoted(word) + " is not a foundation (suit-rank, e.g. H-5 or S-0)";
        return false;
      }
      // Claim alone would miss a repeat such as "H-0 H-0", which claims no cards.
      if (seen[suit]) {
        error = LineName(index) + ": the " + std::string(1, kSuitLetters[suit]) + " foundation is listed twice";
        return false;
      }
      seen[suit] = true;
      // Claiming each card below the top one catches a card that is also on the table, and lets
      // CheckDeck find all 52.
      for (int r = 1; r <= rank; ++r) {
        if (!Claim(MakeCard(suit, r), index, error)) return false;
      }
      board_.position.home[suit] = static_cast<std::uint8_t>(rank);
    }
    return true;
  }

  // "Freecells: 5H -" makes a table of two cells, while "Freecells: 5H" makes one of four with
  // three empty.
  bool ReadFreecells(std::string_view rest, std::size_t index, std::string& error) {
    const auto words = Words(rest);
    bool listsEmpty = false;
    for (const auto word : words) listsEmpty = listsEmpty || word == "-";
    if (words.size() > static_cast<std::size_t>(Position::kCells)) {
      error = LineName(index) + ": " + std::to_string(words.size()) + " free cells; a table has at most " +
              std::to_string(Position::kCells);
      return false;
    }
    // A line that marks empty cells lists every cell; one that lists only cards keeps four.
    board_.freeCells = listsEmpty ? static_cast<int>(words.size()) : Position::kCells;
    // A word's position is its cell, so "- 5H" leaves the first cell empty. The size check above
    // keeps i within the array.
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i] == "-") continue;
      if (!Place(words[i], index, error)) return false;
      board_.position.cells[i] = static_cast<CardCode>(ReadCard(words[i]));
    }
    return true;
  }

  // Takes a card word for the table; false when it is no card or one already placed.
  bool Place(std::string_view word, std::size_t index, std::string& error) {
    const int card = ReadCard(word);
    if (card == 0) {
      error = LineName(index) + ": " + Quoted(word) + " is not a card (rank A 2-9 T J Q K, suit C D H S)";
      return false;
    }
    return Claim(card, index, error);
  }

  bool Claim(int card, std::size_t index, std::string& error) {
    if (line_[card] != 0) {
      error = LineName(index) + ": " + CardText(card) + " is already on line " + std::to_string(line_[card]);
      return false;
    }
    line_[card] = static_cast<int>(index) + 1;
    return true;
  }

  // Claim has already refused duplicates, so only missing cards are left to find; the lowest code
  // is named first.
  bool CheckDeck(std::string& error) const {
    for (int card = 1; card <= kDeckSize; ++card) {
      if (line_[card] == 0) {
        error = "the position has no " + CardText(card) + " (a position holds all 52 cards once)";
        return false;
      }
    }
    return true;
  }

  // Cards laid on a column after the deal stay in sequence, so those under the top run must all
  // have been dealt. Ten cards with a run of 3 leave 7 and pass; with a run of 2 they leave 8 and
  // fail. This limits each column's shape but doesn't prove that some deal leads here.
  bool CheckReachable(std::string& error) const {
    const Position& p = board_.position;
    for (int column = 0; column < Position::kColumns; ++column) {
      const int underRun = p.heights[column] - p.RunLength(column);
      if (underRun > kMostDealtInColumn) {
        error = "column " + std::to_string(column + 1) + " can't be reached by the rules: " +
                std::to_string(underRun) + " cards lie under its top run, and a deal puts at most " +
                std::to_string(kMostDealtInColumn) + " in a column";
        return false;
      }
    }
    return true;
  }

  TextBoard board_{};
  // Column lines read so far, and so the index of the next one.
  int columns_ = 0;
  bool foundationsSeen_ = false;
  bool freecellsSeen_ = false;
  // The line each card was read on, 1-based; 0 while not seen.
  std::array<int, kDeckSize + 1> line_{};
};

}  // namespace

// Compares only the start of the line, ignoring case; any text may follow the label. Leading
// blanks are not skipped.
bool HasLabel(std::string_view line, std::string_view label) {
  if (line.size() < label.size()) return false;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(line[i])) != std::tolower(static_cast<unsigned char>(label[i])))
      return false;
  }
  return true;
}

std::string CardText(int card) {
  if (card < 1 || card > kDeckSize) return "??";
  return {kRankLetters[RankOf(card) - 1], kSuitLetters[SuitOf(card)]};
}

// The last character is the suit and what precedes it the rank: "10H" and "TH" both give 1 * 13 +
// 10 = 23. Anything else gives 0, which is no card's code.
int ReadCard(std::string_view text) {
  if (text.size() < 2 || text.size() > 3) return 0;
  const int rank = ReadRank(text.substr(0, text.size() - 1));
  const int suit = ReadSuit(text.back());
  return rank == 0 || suit < 0 ? 0 : MakeCard(suit, rank);
}

// Only the first freeCells slots are written, so a card in a later slot would be missing from the
// text.
std::string WritePosition(const Position& position, int freeCells) {
  std::string text(kFoundations);
  for (const int suit : kFoundationOrder) {
    text += ' ';
    text += kSuitLetters[suit];
    text += '-';
    text += position.home[suit] == 0 ? '0' : kRankLetters[position.home[suit] - 1];
  }
  text += '\n';
  text += kFreecells;
  for (int cell = 0; cell < freeCells; ++cell) {
    text += ' ';
    text += position.cells[cell] == 0 ? std::string("-") : CardText(position.cells[cell]);
  }
  text += '\n';
  for (int column = 0; column < Position::kColumns; ++column) {
    for (int k = 0; k < position.heights[column]; ++k) {
      if (k > 0) text += ' ';
      text += CardText(position.columns[column][k]);
    }
    // An empty column still gets its newline, or the columns after it would be read back one place
    // too early.
    text += '\n';
  }
  return text;
}

// A new reader for each call, so no claimed card is left over from an earlier text.
std::optional<TextBoard> ReadPosition(std::string_view text, std::string& error) {
  return PositionReader().Read(text, error);
}

}  // namespace solver
