/*
 * Stores sprites by name for lookup at draw time. Both Register overloads end in Put, which stamps
 * a new revision, and changes to the map bump SceneRevision so hosts know to redraw. Pointers from
 * Find stay good until that name is removed or the registry cleared.
 */
#include "platform/scene/SpriteRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/SceneRevision.h"

namespace platform {

const Sprite& SpriteRegistry::Register(std::string name, VectorSprite sprite) {
  return Put(std::move(name), std::move(sprite));
}

const Sprite& SpriteRegistry::Register(std::string name, Bitmap bitmap) {
  // Negative sizes are refused first, as the cast to size_t would wrap them. A 2 by 3 bitmap needs
  // exactly 24 bytes.
  if (bitmap.width < 0 || bitmap.height < 0 ||
      bitmap.rgba.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4) {
    throw std::invalid_argument("Sprite " + name + ": bitmap data doesn't match its size");
  }
  return Put(std::move(name), std::move(bitmap));
}

const Sprite& SpriteRegistry::Put(std::string name, std::variant<VectorSprite, Bitmap> content) {
  // The key is copied here, so name can be moved from below. A known name keeps its Sprite object,
  // and earlier pointers see the new content.
  auto& slot = sprites_[name];
  if (!slot) slot = std::make_unique<Sprite>();
  slot->name = std::move(name);
  slot->content = std::move(content);
  // One counter serves all names and Clear doesn't reset it, so a sprite removed and registered
  // again never repeats a revision.
  slot->revision = nextRevision_++;
  SceneRevision::Bump();
  return *slot;
}

bool SpriteRegistry::Remove(std::string_view name) {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) return false;
  sprites_.erase(it);
  SceneRevision::Bump();
  return true;
}

void SpriteRegistry::Clear() {
  sprites_.clear();
  SceneRevision::Bump();
}

const Sprite* SpriteRegistry::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite& SpriteRegistry::Get(std::string_view name) const {
  if (const Sprite* sprite = Find(name)) return *sprite;
  throw std::runtime_error("Sprite not found: " + std::string(name));
}

std::vector<std::string> SpriteRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
