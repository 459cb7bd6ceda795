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
  if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
  TexturePtr texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
  if (!texture) {
    platform::Log::Error("Renderer", std::string("can't make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture.get(), nullptr, pixels.rgba.data(), pixels.width * 4);
  Prepare(texture.get());
  return texture;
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
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void SetTint(SDL_Texture* texture, platform::Color color) {
  SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, ToByte(color.a));
}

}  // namespace backends
