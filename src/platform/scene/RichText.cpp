/*
 * Turns colour markup into runs of text in a single left-to-right scan. ParseRichText keeps a
 * stack of open colours and hands each piece of text to RunBuilder with the colour on top, while
 * ParseColorValue decides whether an opening tag is valid. Whatever isn't recognized goes back
 * through the same builder as plain text, and StripRichText reuses the whole scan and drops the
 * colours.
 */
#include "platform/scene/RichText.h"

#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// Names must be lower case here, since the lookup lowers only the input.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},      {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080},    {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"white", 0xffffff},  {"yellow", 0xffff00},
}};

// Callers pass at most 8 digits, which just fill the 32 bits; the length isn't checked here.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
  std::uint32_t value = 0;
  for (char c : digits) {
    const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                  : (c >= 'a' && c <= 'f')                   ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F')                   ? c - 'A' + 10
                                                             : -1;
    if (d < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  return value;
}

std::optional<Color> ParseColorValue(std::string_view value) {
  // Quoted values (<color="red">) are accepted as well.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!value.empty() && value.front() == '#') {
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const auto hex = ParseHex(digits);
    if (!hex) return std::nullopt;
    if (digits.size() == 6) return Color::FromHex(*hex);
    // Each cast keeps the low byte: #ff800040 gives red 255, green 128, blue 0 and alpha 64.
    return Color::FromRgba8(static_cast<std::uint8_t>(*hex >> 24), static_cast<std::uint8_t>(*hex >> 16),
                            static_cast<std::uint8_t>(*hex >> 8), static_cast<std::uint8_t>(*hex));
  }
  for (const auto& named : kNamedColors) {
    if (named.name.size() != value.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < value.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(value[i])) == named.name[i];
    }
    if (same) return Color::FromHex(named.rgb);
  }
  return std::nullopt;
}

class RunBuilder {
 public:
  void Append(std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs_.empty() && runs_.back().color == color) {
      runs_.back().text.append(text);
    } else {
      runs_.push_back({std::string(text), color});
    }
  }
  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
  RunBuilder runs;
  // The base colour sits at the bottom and is never popped, so back() is valid throughout.
  std::vector<Color> stack{baseColor};
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t lt = text.find('<', pos);
    if (lt == std::string_view::npos) break;
    runs.Append(text.substr(pos, lt - pos), stack.back());
    const std::string_view rest = text.substr(lt);
    if (rest.starts_with(kClose) && stack.size() > 1) {
      stack.pop_back();
      pos = lt + kClose.size();
      continue;
    }
    if (rest.starts_with(kOpen)) {
      const std::size_t gt = rest.find('>');
      if (gt != std::string_view::npos) {
        if (auto color = ParseColorValue(rest.substr(kOpen.size(), gt - kOpen.size()))) {
          stack.push_back(*color);
          // gt is counted from lt, not from the start of the text. In "a<color=red>b" lt is 1 and
          // gt is 10, so scanning resumes at 12, on the b.
          pos = lt + gt + 1;
          continue;
        }
      }
    }
    // Not markup we know: the '<' is plain text.
    runs.Append("<", stack.back());
    // Only the one character is consumed, so a valid tag later in the rejected text is still
    // found. RunBuilder joins the pieces again while the colour stays the same.
    pos = lt + 1;
  }
  // Text after the last '<' takes the colour still open, which is how an unclosed tag reaches the
  // end.
  if (pos < text.size()) runs.Append(text.substr(pos), stack.back());
  return runs.Take();
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const auto& run : ParseRichText(text, Color::White())) out += run.text;
  return out;
}

}  // namespace platform
