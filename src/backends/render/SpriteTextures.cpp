#include "backends/render/SpriteTextures.h"

#include <cstdlib>
#include <variant>

#include "backends/render/TextureUtil.h"
#include "platform/scene/SceneRevision.h"
#include "platform/world/Dispatcher.h"

namespace backends {

namespace {

bool HasText(const platform::VectorSprite& sprite) {
  for (const auto& shape : sprite.shapes) {
    if (std::holds_alternative<platform::TextShape>(shape)) return true;
  }
  return false;
}

bool Opaque(const platform::Bitmap& pixels) {
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
    if (pixels.rgba[i] != 255) return false;
  }
  return !pixels.rgba.empty();
}

}  // namespace

SpriteTextures::~SpriteTextures() { worker_.reset(); }

void SpriteTextures::UseWorker(platform::Dispatcher* dispatcher) {
  worker_.reset();
  asked_.clear();
  if (!dispatcher) return;
  std::weak_ptr<Inbox> inbox = inbox_;
  worker_ = std::make_unique<RasterWorker>(rasterizer_, [dispatcher, inbox](std::string key, platform::Bitmap pixels) {
    auto shared = std::make_shared<platform::Bitmap>(std::move(pixels));
    dispatcher->Post([inbox, key = std::move(key), shared] {
      // The renderer may have gone meanwhile; the picture changes when the exact size arrives.
      if (auto box = inbox.lock()) {
        box->emplace_back(key, std::move(*shared));
        platform::SceneRevision::Bump();
      }
    });
  });
}

void SpriteTextures::BeginFrame(double now) {
  textures_.SetNow(now);
  for (auto& [key, pixels] : *inbox_) {
    const auto at = key.rfind('@');
    const std::string id = key.substr(0, at);
    Keep(key, pixels);
    NoteSize(id, pixels.width, pixels.height, key);
    if (auto asked = asked_.find(id); asked != asked_.end() && asked->second == key) asked_.erase(asked);
  }
  inbox_->clear();
}

void SpriteTextures::NoteSize(const std::string& id, int width, int height, const std::string& key) {
  auto& sizes = sizes_[id];
  for (const auto& s : sizes) {
    if (s.key == key) return;
  }
  sizes.push_back({width, height, key});
}

const SpriteTextures::Kept* SpriteTextures::Nearest(const std::string& id, int width, int height) {
  auto it = sizes_.find(id);
  if (it == sizes_.end()) return nullptr;
  auto& sizes = it->second;
  std::erase_if(sizes, [&](const Size& s) { return !textures_.Contains(s.key); });
  const Size* best = nullptr;
  for (const auto& s : sizes) {
    if (!best || std::abs(s.width - width) + std::abs(s.height - height) <
                     std::abs(best->width - width) + std::abs(best->height - height)) {
      best = &s;
    }
  }
  return best ? textures_.Find(best->key) : nullptr;
}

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
  if (worker_ && !part && !HasText(*vector)) {
    if (const Kept* near = Nearest(id, width, height)) {
      if (auto asked = asked_.find(id); asked == asked_.end() || asked->second != key) {
        asked_[id] = key;
        worker_->Request({id, key, *vector, width, height});
      }
      ++standInsThisFrame_;
      return Of(*near);
    }
  }
  if (budget_ > 0 && rasterizedThisFrame_ >= budget_) {
    if (auto last = lastSize_.find(id); last != lastSize_.end()) {
      if (auto* stand_in = textures_.Find(last->second)) {
        ++standInsThisFrame_;
        return Of(*stand_in);
      }
    }
  }
  lastSize_[id] = key;
  NoteSize(id, width, height, key);
  ++rasterizedThisFrame_;
  if (part) return Keep(key, rasterizer_.RasterizePart(*vector, width, height, part->x, part->y, part->w, part->h));
  return Keep(key, rasterizer_.Rasterize(*vector, width, height));
}

void SpriteTextures::EndFrame() {
  textures_.EndFrame();
  rasterizedThisFrame_ = 0;
  standInsThisFrame_ = 0;
  // Forget sprites long gone.
  if (lastSize_.size() > 4 * (textures_.Count() + 16)) lastSize_.clear();
  if (sizes_.size() > 4 * (textures_.Count() + 16)) sizes_.clear();
}

void SpriteTextures::Clear() {
  textures_.Clear();
  lastSize_.clear();
  sizes_.clear();
  asked_.clear();
}

}  // namespace backends
