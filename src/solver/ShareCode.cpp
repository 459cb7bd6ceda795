/*
 * Turns a numbered deal and the moves played on it into a short code to type, and back. Writing
 * packs the deal number, the free-cell count and the moves into bytes, spells them in base 32 and
 * adds a check character; reading undoes those layers from the outside in and stops at the first
 * fault with a message. Both directions replay the game, because a card count that follows from
 * the table just before a move is left out. A change to ImpliedCount or to the byte layout
 * therefore changes what existing codes mean.
 */
#include "solver/ShareCode.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace solver {
namespace {

// A symbol's value is its index here, so reordering the string would change what codes mean.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::string_view kPrefix = "FC";
// A move is one byte: source (12 places) times destination (13 places). A move whose count the
// notation can't imply is preceded by kCountMark and its count.
constexpr int kDestinations = 13;
// Can't be mistaken for a move, whose byte is at most 12 * 13 + 12 = 168.
constexpr std::uint8_t kCountMark = 255;
// Longer than any game's code; a longer text is refused unread.
constexpr std::size_t kMaxCode = 16 * 1024;

// Columns are 0 to 7 and free cells 8 to 11; the foundations share 12, so which one it was is not
// kept.
int PlaceIndex(Place place) {
  switch (place.kind) {
    case PlaceKind::Column: return place.index;
    case PlaceKind::FreeCell: return 8 + place.index;
    case PlaceKind::Foundation: break;
  }
  return 12;
}

Place PlaceAt(int index) {
  if (index < 8) return Place::Column(index);
  if (index < 12) return Place::Cell(index - 8);
  return Place::Home();
}

// FNV-1a over the code's characters, folded to one of the 32 symbols.
char CheckCharacter(std::string_view body) {
  std::uint32_t hash = 2166136261u;
  for (const char c : body) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // The remainder alone would keep just the low five bits; the shifts let higher ones count too.
  return kAlphabet[(hash ^ (hash >> 5) ^ (hash >> 10) ^ (hash >> 15) ^ (hash >> 20) ^ (hash >> 25)) % 32];
}

std::string ToBase32(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const auto byte : bytes) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    // At most four bits wait between bytes, and & 31 cuts off older ones still in buffer. The byte
    // 255 gives 31 (Z), then its last 111 padded to 11100, which is 28 (W).
    while (bits >= 5) {
      text += kAlphabet[(buffer >> (bits - 5)) & 31];
      bits -= 5;
    }
  }
  if (bits > 0) text += kAlphabet[(buffer << (5 - bits)) & 31];
  return text;
}

std::optional<std::vector<std::uint8_t>> FromBase32(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const auto value = kAlphabet.find(c);
    if (value == std::string_view::npos) return std::nullopt;
    buffer = (buffer << 5) | static_cast<std::uint32_t>(value);
    bits += 5;
    // At most 7 + 5 = 12 bits are held here, so one symbol never completes two bytes.
    if (bits >= 8) {
      bytes.push_back(static_cast<std::uint8_t>(buffer >> (bits - 8)));
      bits -= 8;
    }
  }
  // The padding of the last symbol is zero bits, fewer than a byte.
  if (bits >= 5 || (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::string ShareCode::Write(const TextGame& game) {
  if (!game.deal) return "";
  const auto deal = static_cast<std::uint32_t>(*game.deal);
  std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(deal >> 24), static_cast<std::uint8_t>(deal >> 16),
                                     static_cast<std::uint8_t>(deal >> 8), static_cast<std::uint8_t>(deal),
                                     static_cast<std::uint8_t>(game.start.freeCells)};
  Position position = game.start.position;
  for (const auto& move : game.moves) {
    // Compared before Apply, on the same table Read will have at this point. Column 0 to column 3
    // is the single byte 3, or 255, 2, 3 when a count of 2 must be spelled out.
    if (move.count != ImpliedCount(position, move.from, move.to, game.start.freeCells)) {
      bytes.push_back(kCountMark);
      bytes.push_back(move.count);
    }
    bytes.push_back(static_cast<std::uint8_t>(PlaceIndex(move.from) * kDestinations + PlaceIndex(move.to)));
    position.Apply(move);
  }
  std::string body = std::string(kPrefix) + ToBase32(bytes);
  return body + CheckCharacter(body);
}

std::optional<TextGame> ShareCode::Read(std::string_view code, std::string& error) {
  if (code.size() > kMaxCode) {
    error = "longer than any game's code";
    return std::nullopt;
  }
  std::string text;
  for (const char c : code) text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (text.size() < kPrefix.size() + 2 || text.compare(0, kPrefix.size(), kPrefix) != 0) {
    error = "not a game code (it starts with FC)";
    return std::nullopt;
  }
  const std::string_view body(text.data(), text.size() - 1);
  if (text.find_first_not_of(kAlphabet, kPrefix.size()) != std::string::npos) {
    error = "not a game code: only digits and the letters A-Z without I, L, O and U";
    return std::nullopt;
  }
  if (CheckCharacter(body) != text.back()) {
    error = "the code's check character is wrong: a character was mistyped or lost";
    return std::nullopt;
  }
  const auto bytes = FromBase32(body.substr(kPrefix.size()));
  // The header is five bytes: the deal number, high byte first, then the free-cell count.
  if (!bytes || bytes->size() < 5 || (*bytes)[4] > Position::kCells) {
    error = "the code is damaged";
    return std::nullopt;
  }
  const auto& b = *bytes;
  const auto deal = static_cast<std::int32_t>((std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                              (std::uint32_t{b[2]} << 8) | b[3]);
  TextGame game{deal, {Position::FromDealNumber(deal), b[4]}, {}};
  Position position = game.start.position;
  for (std::size_t i = 5; i < b.size(); ++i) {
    std::optional<int> count;
    // A mark without two bytes after it is taken as a move, and 255 / 13 = 19 is no source, so it
    // is refused below.
    if (b[i] == kCountMark && i + 2 < b.size()) {
      count = b[i + 1];
      i += 2;
    }
    const int from = b[i] / kDestinations;
    const int to = b[i] % kDestinations;
    Move move{PlaceAt(from), PlaceAt(to), 0};
    move.count = static_cast<std::uint8_t>(count ? *count : ImpliedCount(position, move.from, move.to, game.start.freeCells));
    if (from >= 12 || move.count == 0 || !position.IsLegal(move, game.start.freeCells)) {
      error = "move " + std::to_string(game.moves.size() + 1) + " of the code is not allowed there by the rules";
      return std::nullopt;
    }
    position.Apply(move);
    game.moves.push_back(move);
  }
  return game;
}

}  // namespace solver
