#include "backends/render/SpriteTextures.h"

#include "backends/render/TextureUtil.h"

namespace backends {

namespace {

bool Opaque(const platform::Bitmap& pixels) {
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
    if (pixels.rgba[i] != 255) return false;
  }
  return !pixels.rgba.empty();
}

}  // namespace

SpriteTextures::Made SpriteTextures::Keep(const std::string& key, const platform::Bitmap& pixels) {
  Kept kept{MakeTexture(renderer_, pixels), Opaque(pixels)};
  return Of(textures_.Put(key, std::move(kept), pixels.rgba.size()));
}

SpriteTextures::Made SpriteTextures::Get(const platform::Sprite& sprite, int width, int height, const SDL_Rect* part) {
  const std::string id = sprite.name + '#' + std::to_string(sprite.revision);
  if (const auto* bitmap = sprite.Pixels()) {
    if (auto* found = textures_.Find(id)) return Of(*found);
    return Keep(id, *bitmap);
  }
  const auto* vector = sprite.Vector();
  if (!vector || width <= 0 || height <= 0) return {};
  std::string key = id + '@' + std::to_string(width) + 'x' + std::to_string(height);
  if (part) {
    key += '[' + std::to_string(part->x) + ',' + std::to_string(part->y) + ',' + std::to_string(part->w) + 'x' +
           std::to_string(part->h) + ']';
  }
  if (auto* found = textures_.Find(key)) return Of(*found);
  if (budget_ > 0 && rasterizedThisFrame_ >= budget_) {
    if (auto last = lastSize_.find(id); last != lastSize_.end()) {
      if (auto* stand_in = textures_.Find(last->second)) {
        ++standInsThisFrame_;
        return Of(*stand_in);
      }
    }
  }
  lastSize_[id] = key;
  ++rasterizedThisFrame_;
  if (part) return Keep(key, rasterizer_.RasterizePart(*vector, width, height, part->x, part->y, part->w, part->h));
  return Keep(key, rasterizer_.Rasterize(*vector, width, height));
}

void SpriteTextures::EndFrame() {
  textures_.EndFrame();
  rasterizedThisFrame_ = 0;
  standInsThisFrame_ = 0;
  if (lastSize_.size() > 4 * (textures_.Count() + 16)) lastSize_.clear();  // forget sprites long gone
}

void SpriteTextures::Clear() {
  textures_.Clear();
  lastSize_.clear();
}

}  // namespace backends
