#include "services/localization/TextCase.h"

namespace services::localization {
namespace {

// One code point read from `text` at `at` (advanced past it); nothing for a malformed sequence,
// whose first byte is then skipped.
bool Next(std::string_view text, std::size_t& at, char32_t& cp, std::size_t& length) {
  const auto b = static_cast<unsigned char>(text[at]);
  length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return false;
  cp = length == 1 ? b : static_cast<char32_t>(b & (0xFF >> (length + 1)));
  for (std::size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[at + k]);
    if ((c & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (c & 0x3F);
  }
  return true;
}

void Append(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // Latin Extended-A pairs: even upper, odd lower, except the run from 0x139 to 0x148 and from
    // 0x179 on, which pair odd upper with even lower.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    if (oddUpper ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    return c;
  }
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

char32_t Lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x17F) {
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    if (oddUpper ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
    return c;
  }
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

template <typename Map>
std::string Convert(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t cp = 0;
    std::size_t length = 0;
    if (!Next(text, at, cp, length) || length == 4) {
      // Malformed bytes and characters beyond the basic plane have no case here: copied as they are.
      const std::size_t copy = (length == 4 && at + 4 <= text.size()) ? 4 : 1;
      out.append(text.substr(at, copy));
      at += copy;
      continue;
    }
    Append(map(cp), out);
    at += length;
  }
  return out;
}

}  // namespace

std::string ToUpper(std::string_view text) { return Convert(text, Upper); }
std::string ToLower(std::string_view text) { return Convert(text, Lower); }

}  // namespace services::localization
