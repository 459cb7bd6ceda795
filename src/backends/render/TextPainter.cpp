/*
 * Fits a text to a pixel box, breaks it into pieces and draws each as a tinted texture. Paint,
 * Place and PlacePieces share Lay, which asks Fit for a size, Layout for the lines and, when given
 * colours, PieceTexture for the glyphs. Three caches hold these results between frames. Placed
 * pieces point into the texture cache, so Draw has to come before EndFrame or Clear.
 */
#include "backends/render/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "backends/render/TextureUtil.h"

namespace backends {
namespace {

// Stands for "the text's own colour" in parsed runs; markup can't produce a negative channel.
constexpr platform::Color kBaseColor{-1.0f, -1.0f, -1.0f, -1.0f};

// Gives for example "Sans|b|24|". The closing bar keeps height 2 with the text "4x" apart from
// height 24 with the text "x".
std::string FontKey(const FontSpec& spec, int lineHeight) {
  return spec.name + (spec.bold ? "|b|" : "|r|") + std::to_string(lineHeight) + '|';
}

int WidestLine(const TextLayout& layout) {
  int widest = 0;
  for (const auto& line : layout.lines) widest = std::max(widest, line.width);
  return widest;
}

}  // namespace

// A single line taller than the box does not count, only one that is too wide. In a box 100 wide,
// ink of 101 passes and 102 overflows.
bool PaintedText::Overflows() const {
  constexpr float kSlack = 1.0f;  // rounding of the box's edges
  if (ink.w > box.w + kSlack) return true;
  return lines > 1 && ink.h > box.h + kSlack;
}

TextPainter::Fitted TextPainter::Fit(const platform::Text& text, int width, int height, int lineHeight) {
  const platform::Text::FitLimits& limits = text.Fit();
  // The key has to name everything Search reads from the text; a property missing here would bring
  // back a fit made for another value. Alignment and colour don't affect the size and stay out.
  const std::string key = FontKey({text.Font(), text.Bold()}, lineHeight) + std::to_string(width) + 'x' +
                          std::to_string(height) + (text.Wrap() ? "|w|" : "|l|") + std::to_string(limits.maxLines) +
                          '|' + std::to_string(limits.minScale) + (text.RichTextEnabled() ? "|m|" : "|p|") +
                          text.String();
  if (auto* found = fits_.Find(key)) return *found;
  return fits_.Put(key, Search(text, width, height, lineHeight), 1);
}

TextPainter::Fitted TextPainter::Search(const platform::Text& text, int width, int height, int lineHeight) {
  const platform::Text::FitLimits& limits = text.Fit();
  // A height of 40 with a minScale of 0.6 may shrink to 24. The clamp needs a lineHeight of at
  // least 1, which Lay checks before fitting.
  const int smallest = std::clamp(static_cast<int>(std::lround(lineHeight * limits.minScale)), 1, lineHeight);
  // The largest size in [low, high] at which `fits` holds, or nothing.
  const auto largest = [](int low, int high, const auto& fits) -> std::optional<int> {
    if (low > high || !fits(low)) return std::nullopt;
    while (low < high) {
      // Rounded up so the range always shrinks: from 24 and 25 the middle is 25, while rounding
      // down would try 24 forever.
      const int mid = (low + high + 1) / 2;
      if (fits(mid)) low = mid;
      else high = mid - 1;
    }
    return low;
  };
  if (text.Wrap()) {
    const auto tallEnough = [&](int size) {
      const TextLayout& layout = Layout(text, size, width);
      return layout.Height() <= height && WidestLine(layout) <= width;
    };
    if (tallEnough(lineHeight)) return {lineHeight, width};
    // When no size fits, the smallest is used and the text runs over; PaintedText::Overflows can
    // then tell.
    return {largest(smallest, lineHeight - 1, tallEnough).value_or(smallest), width};
  }
  // A wrap width of 0 breaks only at '\n'. Just the width is tested here, not the height.
  const auto oneLine = [&](int size) { return WidestLine(Layout(text, size, 0)) <= width; };
  if (oneLine(lineHeight)) return {lineHeight, 0};
  if (auto size = largest(smallest, lineHeight - 1, oneLine)) return {*size, 0};
  // Breaking into lines comes only after shrinking has failed, and starts over from the full size.
  // A text asked at 40 that is too wide even at 24 may so end up on two lines at 32.
  if (limits.maxLines > 1) {
    const auto broken = [&](int size) {
      const TextLayout& layout = Layout(text, size, width);
      return static_cast<int>(layout.lines.size()) <= limits.maxLines && layout.Height() <= height &&
             WidestLine(layout) <= width;
    };
    if (auto size = largest(smallest, lineHeight, broken)) return {*size, width};
  }
  return {smallest, 0};
}

const TextLayout& TextPainter::Layout(const platform::Text& text, int lineHeight, int wrapWidth) {
  const FontSpec spec{text.Font(), text.Bold()};
  // Colours stay out of the key because runs carry kBaseColor, which Lay replaces with the real
  // one; a text that fades or changes colour keeps its layout.
  const std::string key = FontKey(spec, lineHeight) + std::to_string(wrapWidth) +
                          (text.RichTextEnabled() ? "|m|" : "|p|") + text.String();
  if (auto* found = layouts_.Find(key)) return *found;
  std::vector<platform::TextRun> runs;
  if (text.RichTextEnabled()) {
    runs = platform::ParseRichText(text.String(), kBaseColor);
  } else {
    runs.push_back({text.String(), kBaseColor});
  }
  return layouts_.Put(key, LayOutText(runs, fonts_, spec, lineHeight, wrapWidth), 1);
}

// Rendered in white so that one texture serves every tint. May return nullptr, for a piece with
// nothing to see.
SDL_Texture* TextPainter::PieceTexture(const FontSpec& spec, int lineHeight, const std::string& piece) {
  const std::string key = FontKey(spec, lineHeight) + piece;
  if (auto* found = textures_.Find(key)) return found->get();
  SurfacePtr surface = fonts_.RenderWhite(piece, spec, lineHeight);
  if (!surface) {
    textures_.Put(key, nullptr, 0);  // nothing visible (spaces): remember that too
    return nullptr;
  }
  const auto cost = static_cast<std::size_t>(surface->w) * surface->h * 4;
  auto texture = MakeTexture(renderer_, surface.get());
  // Taken before the move, which leaves `texture` empty.
  SDL_Texture* raw = texture.get();
  textures_.Put(key, std::move(texture), cost);
  return raw;
}

PaintedText TextPainter::Paint(const platform::Text& text, const SDL_FRect& box, int asked, platform::Color color,
                               float alpha) {
  PlacedText placed = PlacePieces(text, box, asked, color, alpha);
  Draw(placed);
  return placed.painted;
}

// Without a tint Lay only measures, so no piece textures are made.
PaintedText TextPainter::Place(const platform::Text& text, const SDL_FRect& box, int asked) {
  return Lay(text, box, asked, nullptr).painted;
}

PlacedText TextPainter::PlacePieces(const platform::Text& text, const SDL_FRect& box, int asked, platform::Color color,
                                    float alpha) {
  const Tint tint{color, alpha};
  return Lay(text, box, asked, &tint);
}

PlacedText TextPainter::Lay(const platform::Text& text, const SDL_FRect& box, int asked, const Tint* paint) {
  PlacedText placed;
  PaintedText& painted = placed.painted;
  // An empty text, or one with no visible line, keeps this zero-sized ink at the centre of the
  // box.
  painted = {box, {box.x + box.w / 2, box.y + box.h / 2, 0, 0}, asked, asked, 0};
  if (asked <= 0 || text.String().empty()) return placed;
  // Rounded down, so a box 100.7 wide is fitted as 100 and the text stays inside.
  const Fitted fit = Fit(text, static_cast<int>(std::floor(box.w)), static_cast<int>(std::floor(box.h)), asked);
  const int lineHeight = fit.lineHeight;
  // This reference into the layout cache is held through the loop below, which adds only to the
  // texture cache.
  const TextLayout& layout = Layout(text, lineHeight, fit.wrapWidth);
  const FontSpec spec{text.Font(), text.Bold()};
  const auto height = static_cast<float>(layout.Height());
  // In a box at y 10 and 60 high, a centred block of 40 starts at 20. One of 80 starts at 0 and
  // sticks out equally at both ends.
  float y = text.VerticalAlign() == platform::VAlign::Top      ? box.y
            : text.VerticalAlign() == platform::VAlign::Bottom ? box.y + box.h - height
                                                                : box.y + (box.h - height) * 0.5f;
  painted.lineHeight = lineHeight;
  painted.lines = static_cast<int>(layout.lines.size());
  const int rise = fonts_.Rise(spec, lineHeight);
  // Starts inside out, so the first line with any width sets both edges; if there is none, right
  // stays below left and the ink is not replaced.
  float left = box.x + box.w;
  float right = box.x;
  for (const auto& line : layout.lines) {
    const auto width = static_cast<float>(line.width);
    const float x0 = text.HorizontalAlign() == platform::HAlign::Left    ? box.x
                     : text.HorizontalAlign() == platform::HAlign::Right ? box.x + box.w - width
                                                                          : box.x + (box.w - width) * 0.5f;
    if (width > 0) {
      left = std::min(left, x0);
      right = std::max(right, x0 + width);
    }
    for (const auto& piece : line.pieces) {
      if (!paint) break;
      SDL_Texture* texture = PieceTexture(spec, lineHeight, piece.text);
      if (!texture) continue;
      // The caller's colour is used with its own alpha as given. A tagged piece multiplies
      // instead: 0.5 in the tag and an `alpha` of 0.5 make 0.25.
      platform::Color tint = piece.color == kBaseColor ? paint->color : piece.color;
      if (!(piece.color == kBaseColor)) tint.a *= paint->alpha;
      if (tint.a <= 0.0f) continue;
      int w = 0;
      int h = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
      // Whole pixels keep glyph edges as the font rasterizer made them.
      const SDL_Rect dst{static_cast<int>(std::lround(x0)) + piece.x, static_cast<int>(std::lround(y)) - rise, w, h};
      placed.pieces.push_back({texture, dst, tint});
      if (SDL_RectEmpty(&placed.pixels)) {
        placed.pixels = dst;
      } else {
        SDL_UnionRect(&placed.pixels, &dst, &placed.pixels);
      }
    }
    y += static_cast<float>(layout.lineSkip);
  }
  // The loop has moved y down by the whole height, so taking it off gives the top again: three
  // lines of 20 from 10 end at 70, and 70 - 60 is 10.
  if (right > left) painted.ink = {left, y - height, right - left, height};
  return placed;
}

void TextPainter::Draw(const PlacedText& placed) {
  for (const auto& piece : placed.pieces) {
    // Pieces with the same text share a texture though their colours may differ, so the tint is
    // set right before each copy.
    SetTint(piece.texture, piece.tint);
    SDL_RenderCopy(renderer_, piece.texture, nullptr, &piece.dst);
  }
}

// All three caches age by the same clock, so this comes before the frame's first text.
void TextPainter::BeginFrame(double now) {
  fits_.SetNow(now);
  layouts_.SetNow(now);
  textures_.SetNow(now);
}

void TextPainter::DropUnusedBefore(double time) {
  fits_.DropUnusedBefore(time);
  layouts_.DropUnusedBefore(time);
  textures_.DropUnusedBefore(time);
}

void TextPainter::EndFrame() {
  fits_.EndFrame();
  layouts_.EndFrame();
  textures_.EndFrame();
}

// Fits come from layouts, and layouts from the fonts' measures, so the three are emptied together.
// Texts placed earlier must not be drawn after this.
void TextPainter::Clear() {
  fits_.Clear();
  layouts_.Clear();
  textures_.Clear();
}

}  // namespace backends
