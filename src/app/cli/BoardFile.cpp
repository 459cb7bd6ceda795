#include "BoardFile.h"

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
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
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
  auto game = solver::ReadGame(text, error);
  if (!game) err << "freecell-cli " << command << ": " << path << ": " << error << "\n";
  return game;
}

}  // namespace cli
