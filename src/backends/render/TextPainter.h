#pragma once

#include <vector>

#include "backends/render/FontLibrary.h"
#include "backends/render/FrameCache.h"
#include "backends/render/TextLayout.h"
#include "platform/scene/Text.h"

namespace backends {

// Where a text went: its box, the rect its lines cover, and the size it was fitted to.
struct PaintedText {
  SDL_FRect box{};
  SDL_FRect ink{};
  int lineHeight = 0;   // the size drawn, pixels
  int askedHeight = 0;  // the size the text asked for
  int lines = 0;
  // Its lines are wider than the box, or taller where it breaks into lines.
  bool Overflows() const;
};

// A text laid out for drawing: each piece's texture, place and tint, and the rect they cover.
struct PlacedText {
  struct Piece {
    SDL_Texture* texture = nullptr;
    SDL_Rect dst{};
    platform::Color tint;
  };
  PaintedText painted;
  std::vector<Piece> pieces;
  SDL_Rect pixels{};  // every pixel a piece touches (empty: nothing to draw)
};

// Draws a Text drawable inside a pixel box: fits it to the box within its limits, lays it out
// (cached per string, font, size and width) and draws each coloured piece from a cached white
// texture tinted to its colour.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

  // `color` paints the text outside <color> tags; tagged parts keep their colour with their
  // alpha times `alpha`.
  PaintedText Paint(const platform::Text& text, const SDL_FRect& box, int lineHeight, platform::Color color,
                    float alpha);
  // Where Paint would put the text, drawing nothing.
  PaintedText Place(const platform::Text& text, const SDL_FRect& box, int lineHeight);
  // Paint in two steps: where each piece goes, then drawing them (the placed text is valid
  // until the frame ends).
  PlacedText PlacePieces(const platform::Text& text, const SDL_FRect& box, int lineHeight, platform::Color color,
                         float alpha);
  void Draw(const PlacedText& placed);

  void BeginFrame(double now);
  void EndFrame();
  void DropUnusedBefore(double time);
  void Clear();
  std::size_t CachedTextures() const { return textures_.Count(); }

 private:
  struct Fitted {
    int lineHeight = 0;
    int wrapWidth = 0;
  };
  struct Tint {
    platform::Color color;
    float alpha = 1.0f;
  };
  // Fits and lays the text out in the box; with its colours, its pieces too.
  PlacedText Lay(const platform::Text& text, const SDL_FRect& box, int asked, const Tint* tint);
  const TextLayout& Layout(const platform::Text& text, int lineHeight, int wrapWidth);
  // The size and line width at which the text fits the box (cached with the layouts' key).
  Fitted Fit(const platform::Text& text, int width, int height, int lineHeight);
  Fitted Search(const platform::Text& text, int width, int height, int lineHeight);
  SDL_Texture* PieceTexture(const FontSpec& spec, int lineHeight, const std::string& piece);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  FrameCache<TextLayout> layouts_{5.0, 20000};
  FrameCache<Fitted> fits_{5.0, 20000};
  FrameCache<TexturePtr> textures_{5.0, 8u << 20};
};

}  // namespace backends
