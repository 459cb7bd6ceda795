/*
 * Loads a board argument from a file or standard input, up to a size cap, and picks the reader for
 * its text. A lone share code goes to the share-code reader, everything else to the game reader.
 * Each failure writes one line to err and gives nullopt.
 */
#include "BoardFile.h"

#include "solver/ShareCode.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace cli {
namespace {

// Far more than any game's text: 52 cards and a few thousand moves.
constexpr std::size_t kMaxBoardBytes = 256 * 1024;

bool ReadAll(std::istream& in, std::string& text) {
  char buffer[4096];
  // The last read usually comes up short and fails the stream, so gcount() keeps that tail from
  // being lost.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Tested after each chunk, so exactly 262144 bytes still pass and text never exceeds the cap
    // by more than 4096.
    if (text.size() > kMaxBoardBytes) return false;
  }
  return true;
}

}  // namespace

std::optional<solver::TextGame> ReadBoardFile(const std::string& path, const std::string& command, std::ostream& err) {
  std::string text;
  bool fits = true;
  if (path == "-") {
    fits = ReadAll(std::cin, text);
  } else {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      err << "freecell-cli " << command << ": can't read " << path << "\n";
      return std::nullopt;
    }
    fits = ReadAll(file, text);
    // A path can open and still fail on reading; ReadAll simply stops there, so only the bad bit
    // tells this from a short file.
    if (file.bad()) {
      err << "freecell-cli " << command << ": can't read " << path << " (is it a folder?)\n";
      return std::nullopt;
    }
  }
  if (!fits) {
    err << "freecell-cli " << command << ": " << path << " is larger than " << kMaxBoardBytes / 1024
        << " KiB, more than any position or game\n";
    return std::nullopt;
  }
  std::string error;
  // One word of letters and digits that starts with FC is a game's share code.
  const auto start = text.find_first_not_of(" \t\r\n");
  const auto end = text.find_last_not_of(" \t\r\n");
  // Blank input gives an empty word, which fails the size test below and goes to ReadGame.
  const std::string word = start == std::string::npos ? "" : text.substr(start, end + 1 - start);
  const bool code = word.size() > 2 && (word[0] == 'F' || word[0] == 'f') && (word[1] == 'C' || word[1] == 'c') &&
                    word.find_first_of(" \t\r\n:") == std::string::npos;
  auto game = code ? solver::ShareCode::Read(word, error) : solver::ReadGame(text, error);
  if (!game) err << "freecell-cli " << command << ": " << path << ": " << error << "\n";
  return game;
}

}  // namespace cli
