/*
 * Finds or makes the texture for a sprite. Bitmaps are keyed by name and revision alone, vector
 * sprites by pixel size too, and a new revision misses the cache under either key. When the
 * frame's budget is spent, Get falls back on the sprite's last made size, which lastSize_
 * remembers; EndFrame resets the counts for the next frame.
 */
#include "backends/render/SpriteTextures.h"

#include "backends/render/TextureUtil.h"

namespace backends {

SDL_Texture* SpriteTextures::Rasterize(const platform::VectorSprite& sprite, const std::string& key, int width,
                                       int height) {
  ++rasterizedThisFrame_;
  auto texture = MakeTexture(renderer_, rasterizer_.Rasterize(sprite, width, height));
  SDL_Texture* raw = texture.get();
  textures_.Put(key, std::move(texture), static_cast<std::size_t>(width) * height * 4);
  return raw;
}

SDL_Texture* SpriteTextures::Get(const platform::Sprite& sprite, int width, int height) {
  const std::string id = sprite.name + '#' + std::to_string(sprite.revision);
  if (const auto* bitmap = sprite.Pixels()) {
    if (auto* found = textures_.Find(id)) return found->get();
    auto texture = MakeTexture(renderer_, *bitmap);
    SDL_Texture* raw = texture.get();
    textures_.Put(id, std::move(texture), bitmap->rgba.size());
    return raw;
  }
  const auto* vector = sprite.Vector();
  if (!vector || width <= 0 || height <= 0) return nullptr;
  const std::string key = id + '@' + std::to_string(width) + 'x' + std::to_string(height);
  if (auto* found = textures_.Find(key)) return found->get();
  // With no earlier size still cached, the sprite is rasterized even past the budget, so it
  // doesn't go missing for a frame.
  if (budget_ > 0 && rasterizedThisFrame_ >= budget_) {
    if (auto last = lastSize_.find(id); last != lastSize_.end()) {
      if (auto* stand_in = textures_.Find(last->second)) {
        ++standInsThisFrame_;
        return stand_in->get();
      }
    }
  }
  lastSize_[id] = key;
  return Rasterize(*vector, key, width, height);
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
