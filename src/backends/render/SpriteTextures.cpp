#include "backends/render/SpriteTextures.h"

#include <cstdlib>

#include "backends/render/TextureUtil.h"
#include "platform/scene/SceneRevision.h"
#include "platform/world/Dispatcher.h"

namespace backends {

namespace {

// A part at 10,20 of 300 x 40 gives "[10,20,300x40]". BeginFrame tells parts from whole pictures
// by the closing bracket, so it has to stay last.
std::string PartKey(const SDL_Rect& part) {
  return '[' + std::to_string(part.x) + ',' + std::to_string(part.y) + ',' + std::to_string(part.w) + 'x' +
         std::to_string(part.h) + ']';
}

}  // namespace

// By declaration order the worker would go after the cache and the inbox; here it ends while they
// still exist.
SpriteTextures::~SpriteTextures() { worker_.reset(); }

void SpriteTextures::UseWorker(platform::Dispatcher* dispatcher) {
  worker_.reset();
  // Requests made to the old worker may never be answered, and Ask would refuse to repeat a key
  // still marked here.
  asked_.clear();
  awaited_.clear();
  if (!dispatcher) return;
  std::weak_ptr<Inbox> inbox = inbox_;
  worker_ = std::make_unique<RasterWorker>(rasterizer_, [dispatcher, inbox](RasterWorker::Result result) {
    // Shared, so the posted function can be copied without copying the pixels.
    auto shared = std::make_shared<RasterWorker::Result>(std::move(result));
    dispatcher->Post([inbox, shared] {
      // The renderer may have gone meanwhile; the picture changes when the exact size arrives.
      if (auto box = inbox.lock()) {
        box->push_back(std::move(*shared));
        platform::SceneRevision::Bump();
      }
    });
  });
}

void SpriteTextures::BeginFrame(double now) {
  textures_.SetNow(now);
  for (auto& [key, pixels, opaque] : *inbox_) {
    // The last '@' is the one Get added, even if the name has its own: "card@2#3@64x96" gives the
    // id "card@2#3".
    const auto at = key.rfind('@');
    const std::string id = key.substr(0, at);
    Keep(key, pixels, opaque);
    // A part stands in for no other size: it holds only a piece of the picture.
    if (key.back() != ']') NoteSize(id, pixels.width, pixels.height, key);
    // An older size arriving late leaves the mark of the newer request in place.
    if (auto asked = asked_.find(id); asked != asked_.end() && asked->second == key) asked_.erase(asked);
    awaited_.erase(key);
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

// Sizes whose texture the cache has dropped are forgotten first. Distance is the sum of both
// differences: for 100 x 150, a kept 80 x 120 (50 off) beats 128 x 192 (70 off). On a tie the size
// noted first wins.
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

SpriteTextures::Made SpriteTextures::Keep(const std::string& key, const platform::Bitmap& pixels, bool opaque) {
  Kept kept{MakeTexture(renderer_, pixels), opaque};
  // The cost is in bytes, 60,000 for a 100 x 150 picture. The cache owns the texture; the caller
  // gets a bare pointer.
  return Of(textures_.Put(key, std::move(kept), pixels.rgba.size()));
}

void SpriteTextures::Ask(const std::string& id, const std::string& key, const platform::VectorSprite& vector, int width,
                         int height, const SDL_Rect* part, bool replaceable) {
  if (awaited_.count(key) > 0) return;
  if (replaceable) {
    if (auto asked = asked_.find(id); asked != asked_.end() && asked->second == key) return;
    asked_[id] = key;
  } else {
    awaited_.insert(key);
  }
  RasterWorker::Job job{id, key, vector, width, height, std::nullopt, replaceable};
  if (part) job.part = RasterWorker::Part{part->x, part->y, part->w, part->h};
  worker_->Request(std::move(job));
}

SpriteTextures::Made SpriteTextures::Get(const platform::Sprite& sprite, int width, int height, const SDL_Rect* part) {
  // With the revision in the id, a changed sprite no longer finds its old textures.
  const std::string id = sprite.name + '#' + std::to_string(sprite.revision);
  if (const auto* bitmap = sprite.Pixels()) {
    if (auto* found = textures_.Find(id)) return Of(*found);
    return Keep(id, *bitmap, IsOpaque(*bitmap));
  }
  const auto* vector = sprite.Vector();
  if (!vector || width <= 0 || height <= 0) return {};
  std::string key = id + '@' + std::to_string(width) + 'x' + std::to_string(height);
  if (part) key += PartKey(*part);
  if (auto* found = textures_.Find(key)) return Of(*found);
  if (worker_) {
    if (!part) {
      if (const Kept* near = Nearest(id, width, height)) {
        Ask(id, key, *vector, width, height, nullptr, true);
        ++standInsThisFrame_;
        return Of(*near);
      }
    }
    if (waitingAllowed_) {
      Ask(id, key, *vector, width, height, part, false);
      ++waitingThisFrame_;
      return {nullptr, false, true};
    }
  }
  // A sprite with no earlier texture left is rasterized even past the budget. Standing in leaves
  // lastSize_ alone, so it still names a picture that was made.
  if (budget_ > 0 && rasterizedThisFrame_ >= budget_) {
    if (auto last = lastSize_.find(id); last != lastSize_.end()) {
      if (auto* stand_in = textures_.Find(last->second)) {
        ++standInsThisFrame_;
        return Of(*stand_in);
      }
    }
  }
  lastSize_[id] = key;
  if (!part) NoteSize(id, width, height, key);
  ++rasterizedThisFrame_;
  platform::Bitmap pixels = part ? rasterizer_.RasterizePart(*vector, width, height, part->x, part->y, part->w, part->h)
                                 : rasterizer_.Rasterize(*vector, width, height);
  const bool opaque = IsOpaque(pixels);
  return Keep(key, pixels, opaque);
}

// The counters restart here, so they must be read before this call.
void SpriteTextures::EndFrame() {
  textures_.EndFrame();
  rasterizedThisFrame_ = 0;
  standInsThisFrame_ = 0;
  waitingThisFrame_ = 0;
  // Forget sprites long gone.
  if (lastSize_.size() > 4 * (textures_.Count() + 16)) lastSize_.clear();
  if (sizes_.size() > 4 * (textures_.Count() + 16)) sizes_.clear();
}

// The marks go too, so dropped keys can be asked for again. Results still on their way hold
// pixels, not textures, and are taken in as usual.
void SpriteTextures::Clear() {
  textures_.Clear();
  lastSize_.clear();
  sizes_.clear();
  asked_.clear();
  awaited_.clear();
}

}  // namespace backends
