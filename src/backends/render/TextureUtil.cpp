/*
 * Turns pixels into SDL textures set up for blended, smoothly scaled drawing, and sets the tint
 * they are drawn with. The bitmap overload wraps its pixels in a surface and passes that to the
 * surface overload, so both share one upload path.
 */
#include "backends/render/TextureUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace backends {
namespace {

void Prepare(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace

TexturePtr MakeTexture(SDL_Renderer* renderer, const platform::Bitmap& pixels) {
  // An empty bitmap gives nullptr without a log line.
  if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
  // Through a surface, so SDL picks the renderer's own pixel format: the software renderer
  // blends ARGB8888 onto ARGB8888 on its fast path and everything else several times slower.
  SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                     pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!view) {
    platform::Log::Error("Renderer", std::string("can't wrap pixels: ") + SDL_GetError());
    return nullptr;
  }
  // The surface only borrows the bitmap's pixels; the upload copies them, so view can go on
  // return.
  return MakeTexture(renderer, view.get());
}

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
  if (!texture) {
    platform::Log::Error("Renderer", std::string("can't make a texture: ") + SDL_GetError());
    return nullptr;
  }
  Prepare(texture.get());
  return texture;
}

std::uint8_t ToByte(float channel) {
  // Clamping first keeps the cast in range: 1.2 gives 255, 0.5 gives 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// SDL keeps both values on the texture until they are set again.
void SetTint(SDL_Texture* texture, platform::Color color) {
  SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, ToByte(color.a));
}

}  // namespace backends
