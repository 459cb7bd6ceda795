#pragma once

#include "backends/render/SdlHandles.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Sprite.h"

namespace backends {

// A blending texture holding these straight RGBA pixels; nullptr (logged) on failure.
TexturePtr MakeTexture(SDL_Renderer* renderer, const platform::Bitmap& pixels);
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// Sets the tint a texture is drawn with (colour and alpha, each 0..1).
void SetTint(SDL_Texture* texture, platform::Color color);
std::uint8_t ToByte(float channel);

}  // namespace backends
