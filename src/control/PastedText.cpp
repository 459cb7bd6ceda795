/*
 * Tells a share code from a game's text and hands each to its reader in solver, whose result and
 * error go straight back to the caller. Read tests length, NUL bytes and emptiness first, so those
 * readers get only non-empty text. WriteGame joins the two forms in the layout that Read takes
 * apart again.
 */
#include "control/PastedText.h"

#include <algorithm>
#include <cctype>

#include "solver/ShareCode.h"

namespace control {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A share code is one word of letters and digits beginning "FC".
bool LooksLikeShareCode(std::string_view word) {
  // The size test guards both index reads and refuses a bare "FC". The casts matter because
  // toupper is undefined for negative char values.
  if (word.size() < 3 || std::toupper(static_cast<unsigned char>(word[0])) != 'F' ||
      std::toupper(static_cast<unsigned char>(word[1])) != 'C') {
    return false;
  }
  return std::all_of(word.begin(), word.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::optional<solver::TextGame> PastedText::Read(std::string_view text, std::string& error) {
  if (text.size() > kMaxBytes) {
    error = "the text is longer than " + std::to_string(kMaxBytes / 1024) + " KiB";
    return std::nullopt;
  }
  if (text.find('\0') != std::string_view::npos) {
    error = "the text holds a NUL byte, so it is no position or game";
    return std::nullopt;
  }
  const std::string_view body = Trimmed(text);
  if (body.empty()) {
    error = "there is no text";
    return std::nullopt;
  }
  if (LooksLikeShareCode(body)) return solver::ShareCode::Read(body, error);
  // A game followed by its share code: the game's text says it all.
  const std::size_t lastLine = body.find_last_of('\n');
  // Trimming drops the '\r' of a Windows line end, which would otherwise fail the
  // letters-and-digits test.
  if (lastLine != std::string_view::npos && LooksLikeShareCode(Trimmed(body.substr(lastLine + 1)))) {
    return solver::ReadGame(body.substr(0, lastLine), error);
  }
  return solver::ReadGame(body, error);
}

std::string PastedText::WriteGame(const solver::TextGame& game) {
  std::string text = solver::WriteGame(game);
  const std::string code = solver::ShareCode::Write(game);
  // An empty code adds nothing, not even the separating line.
  if (!code.empty()) text += "\n" + code + "\n";
  return text;
}

}  // namespace control
