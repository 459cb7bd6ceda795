#include "backends/render/TextPainter.h"

#include <cmath>
#include <string>

#include "backends/render/TextureUtil.h"

namespace backends {
namespace {

// Stands for "the text's own colour" in parsed runs; markup can't produce a negative channel.
constexpr platform::Color kBaseColor{-1.0f, -1.0f, -1.0f, -1.0f};

std::string FontKey(const FontSpec& spec, int lineHeight) {
  return spec.name + (spec.bold ? "|b|" : "|r|") + std::to_string(lineHeight) + '|';
}

}  // namespace

const TextLayout& TextPainter::Layout(const platform::Text& text, int lineHeight, int wrapWidth) {
  const FontSpec spec{text.Font(), text.Bold()};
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
  SDL_Texture* raw = texture.get();
  textures_.Put(key, std::move(texture), cost);
  return raw;
}

void TextPainter::Paint(const platform::Text& text, const SDL_FRect& box, int lineHeight, platform::Color color,
                        float alpha) {
  if (lineHeight <= 0 || text.String().empty()) return;
  const int wrapWidth = text.Wrap() ? static_cast<int>(std::floor(box.w)) : 0;
  const TextLayout& layout = Layout(text, lineHeight, wrapWidth);
  const FontSpec spec{text.Font(), text.Bold()};
  const auto height = static_cast<float>(layout.Height());
  float y = text.VerticalAlign() == platform::VAlign::Top      ? box.y
            : text.VerticalAlign() == platform::VAlign::Bottom ? box.y + box.h - height
                                                                : box.y + (box.h - height) * 0.5f;
  for (const auto& line : layout.lines) {
    const auto width = static_cast<float>(line.width);
    const float x0 = text.HorizontalAlign() == platform::HAlign::Left    ? box.x
                     : text.HorizontalAlign() == platform::HAlign::Right ? box.x + box.w - width
                                                                          : box.x + (box.w - width) * 0.5f;
    for (const auto& piece : line.pieces) {
      SDL_Texture* texture = PieceTexture(spec, lineHeight, piece.text);
      if (!texture) continue;
      platform::Color tint = piece.color == kBaseColor ? color : piece.color;
      if (!(piece.color == kBaseColor)) tint.a *= alpha;
      if (tint.a <= 0.0f) continue;
      SetTint(texture, tint);
      int w = 0;
      int h = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
      // Whole pixels keep glyph edges as the font rasterizer made them.
      const SDL_Rect dst{static_cast<int>(std::lround(x0)) + piece.x, static_cast<int>(std::lround(y)), w, h};
      SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    }
    y += static_cast<float>(layout.lineSkip);
  }
}

void TextPainter::EndFrame() {
  layouts_.EndFrame();
  textures_.EndFrame();
}

void TextPainter::Clear() {
  layouts_.Clear();
  textures_.Clear();
}

}  // namespace backends
