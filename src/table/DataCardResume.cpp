/*
 * Turns move lists into text and back. ParsePrefix does the reading: it cuts the text at each '*',
 * and Record and Number throw on a bad piece, which it catches and reports as text. Parse is the
 * strict form and throws that text again.
 */
#include "table/DataCardResume.h"

#include <charconv>
#include <stdexcept>

namespace table {
namespace {

[[noreturn]] void Malformed(std::string_view piece) {
  throw std::invalid_argument("malformed move record \"" + std::string(piece) + "\"");
}

int Number(std::string_view digits, std::string_view piece) {
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [at, error] = std::from_chars(digits.data(), end, value);
  // from_chars stops at the first character it can't use, so "12x" is caught by the end check and
  // a number too large for int by the error code. A leading minus is accepted, a plus or space
  // isn't.
  if (digits.empty() || error != std::errc{} || at != end) Malformed(piece);
  return value;
}

DataCardResume Record(std::string_view piece) {
  const std::size_t first = piece.find('+');
  // A missing first '+' carries over as npos, so one test covers both. A third '+' ends up in the
  // last field, where Number refuses it.
  const std::size_t second = first == std::string_view::npos ? first : piece.find('+', first + 1);
  if (second == std::string_view::npos) Malformed(piece);
  return {Number(piece.substr(0, first), piece), Number(piece.substr(first + 1, second - first - 1), piece),
          Number(piece.substr(second + 1), piece)};
}

}  // namespace

std::string DataCardResume::ToText(const std::vector<DataCardResume>& moves) {
  std::string text;
  for (const DataCardResume& move : moves) {
    text += std::to_string(move.id) + "+" + std::to_string(move.bestPlaceId) + "+" + std::to_string(move.parentID) + "*";
  }
  return text;
}

std::vector<DataCardResume> DataCardResume::Parse(std::string_view text) {
  std::string error;
  auto moves = ParsePrefix(text, error);
  if (!error.empty()) throw std::invalid_argument(error);
  return moves;
}

std::vector<DataCardResume> DataCardResume::ParsePrefix(std::string_view text, std::string& error) {
  std::vector<DataCardResume> moves;
  error.clear();
  // Every record ends in '*'; the piece after the last one is not a record.
  std::size_t start = 0;
  for (std::size_t end = text.find('*'); end != std::string_view::npos; end = text.find('*', start)) {
    try {
      moves.push_back(Record(text.substr(start, end - start)));
    } catch (const std::invalid_argument& e) {
      error = e.what();
      // Stops at the bad record, as later moves build on the ones before.
      break;
    }
    start = end + 1;
  }
  return moves;
}

}  // namespace table
