#pragma once

#include "backends/render/FontLibrary.h"
#include "backends/render/FrameCache.h"
#include "backends/render/TextLayout.h"
#include "platform/scene/Text.h"

namespace backends {

// Draws a Text drawable inside a pixel box: lays it out (cached per string, font, size and
// width) and draws each coloured piece from a cached white texture tinted to its colour.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

  // `color` paints the text outside <color> tags; tagged parts keep their colour with their
  // alpha times `alpha`.
  void Paint(const platform::Text& text, const SDL_FRect& box, int lineHeight, platform::Color color, float alpha);

  void EndFrame();
  void Clear();
  std::size_t CachedTextures() const { return textures_.Count(); }

 private:
  const TextLayout& Layout(const platform::Text& text, int lineHeight, int wrapWidth);
  SDL_Texture* PieceTexture(const FontSpec& spec, int lineHeight, const std::string& piece);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  FrameCache<TextLayout> layouts_{300, 20000};
  FrameCache<TexturePtr> textures_{300, 128u << 20};
};

}  // namespace backends
