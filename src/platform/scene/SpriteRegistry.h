#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/Sprite.h"

namespace platform {

// The sprites images refer to by name. Game code draws card faces, backs, backgrounds and medals
// into it at start; registering a name again replaces the sprite (and raises its revision).
class SpriteRegistry {
 public:
  const Sprite& Register(std::string name, VectorSprite sprite);
  const Sprite& Register(std::string name, Bitmap bitmap);
  bool Remove(std::string_view name);
  void Clear();

  // nullptr when no sprite has the name.
  const Sprite* Find(std::string_view name) const;
  // Throws std::runtime_error naming the sprite when it is missing.
  const Sprite& Get(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  std::size_t Count() const { return sprites_.size(); }
  std::vector<std::string> Names() const;

 private:
  const Sprite& Put(std::string name, std::variant<VectorSprite, Bitmap> content);

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // unique_ptr keeps each Sprite at one address while the map grows.
  std::unordered_map<std::string, std::unique_ptr<Sprite>, Hash, std::equal_to<>> sprites_;
  std::uint64_t nextRevision_ = 1;
};

}  // namespace platform
