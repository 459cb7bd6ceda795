#include "services/localization/HindiCorrector.h"

#include <algorithm>

namespace services::localization {
namespace {

// U+093F, the vowel sign short i, in UTF-8.
constexpr std::string_view kShortI = "\xE0\xA4\xBF";

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string HindiCorrector::Correct(std::string_view input) const {
  std::string text(input);
  for (const auto& r : options_.table) ReplaceAll(text, r.from, r.to);
  if (!options_.swapShortI) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t space = text.find(' ', start);
    out += SwapShortI(std::string_view(text).substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) break;
    out.push_back(' ');
    start = space + 1;
  }
  return out;
}

std::string HindiCorrector::SwapShortI(std::string_view word) const {
  // Works on the UTF-8 bytes: the character before the sign is the bytes back to its lead byte,
  // so malformed text passes through unchanged.
  std::string w(word);
  for (std::size_t at = w.find(kShortI); at != std::string::npos; at = w.find(kShortI, at + kShortI.size())) {
    if (at == 0) continue;
    std::size_t previous = at - 1;
    while (previous > 0 && IsContinuation(w[previous])) --previous;
    if (std::string_view(w).substr(previous, at - previous) == kShortI) continue;
    std::rotate(w.begin() + static_cast<std::ptrdiff_t>(previous), w.begin() + static_cast<std::ptrdiff_t>(at),
                w.begin() + static_cast<std::ptrdiff_t>(at + kShortI.size()));
  }
  return w;
}

}  // namespace services::localization
