/*
 * Hashes what a draw list would paint into one 64-bit number, so that two frames can be compared
 * without keeping the first. AddItem feeds an item's placement and colours and then calls
 * AddContent for what depends on the drawable's kind. Fields go in by a fixed order, and a new
 * property that changes the picture must be fed here too, or its change leaves the signature as it
 * was.
 */
#include "platform/scene/DrawSignature.h"

#include <bit>
#include <string_view>

#include "platform/scene/Image.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/SpriteRegistry.h"
#include "platform/scene/Text.h"

namespace platform {
namespace {

// FNV-1a over 64 bits, fed field by field.
class Fingerprint {
 public:
  void Add(std::uint64_t value) {
    // Bytes are taken from the low end by shifting, so the result doesn't depend on the machine's
    // byte order.
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xffu;
      hash_ *= 0x100000001b3ull;
    }
  }
  // Hashes the bit pattern, so 0.0 and -0.0 count as different although they compare equal.
  void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  void Add(bool value) { Add(static_cast<std::uint64_t>(value)); }
  void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  void Add(std::string_view text) {
    // The length goes first to keep neighbouring strings apart: "ab" then "c" must not feed the
    // same bytes as "a" then "bc".
    Add(static_cast<std::uint64_t>(text.size()));
    for (char c : text) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 0x100000001b3ull;
    }
  }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(const Color& c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  void Add(const Rect& r) {
    Add(r.x);
    Add(r.y);
    Add(r.width);
    Add(r.height);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void AddContent(Fingerprint& f, const Drawable& drawable, const SpriteRegistry& sprites) {
  f.Add(static_cast<int>(drawable.GetKind()));
  switch (drawable.GetKind()) {
    case Drawable::Kind::Image: {
      const auto& image = static_cast<const Image&>(drawable);
      f.Add(std::string_view(image.Sprite()));
      f.Add(image.PreserveAspect());
      f.Add(image.Rotation());
      const Sprite* sprite = sprites.Find(image.Sprite());
      // The revision tells apart two states of a sprite under the same name; a name the registry
      // can't find counts as 0.
      f.Add(sprite ? sprite->revision : 0u);
      break;
    }
    case Drawable::Kind::Text: {
      const auto& text = static_cast<const Text&>(drawable);
      f.Add(std::string_view(text.String()));
      f.Add(std::string_view(text.Font()));
      f.Add(text.FontSize());
      f.Add(text.Bold());
      f.Add(static_cast<int>(text.HorizontalAlign()));
      f.Add(static_cast<int>(text.VerticalAlign()));
      f.Add(text.Wrap());
      f.Add(text.RichTextEnabled());
      f.Add(text.Fit().minScale);
      f.Add(text.Fit().maxLines);
      break;
    }
    case Drawable::Kind::RoundedRect: {
      const auto& rect = static_cast<const RoundedRect&>(drawable);
      f.Add(rect.Radius());
      const auto& outline = rect.GetOutline();
      f.Add(outline.has_value());
      if (outline) {
        f.Add(outline->color);
        f.Add(outline->width);
      }
      break;
    }
  }
}

void AddItem(Fingerprint& f, const DrawItem& item, const SpriteRegistry& sprites) {
  // The address identifies the drawable, so signatures are only comparable within one run of the
  // program, and two identical-looking drawables differ.
  f.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item.drawable)));
  f.Add(item.rect);
  f.Add(item.scale);
  f.Add(item.color);
  f.Add(item.alpha);
  if (item.drawable) AddContent(f, *item.drawable, sprites);
}

}  // namespace

std::uint64_t DrawSignature(const std::vector<DrawItem>& items, const SpriteRegistry& sprites) {
  Fingerprint f;
  // Because the count is fed first, a list of one item doesn't get that item's DrawItemSignature;
  // compare each kind only with its own.
  f.Add(static_cast<std::uint64_t>(items.size()));
  for (const DrawItem& item : items) AddItem(f, item, sprites);
  return f.Value();
}

std::uint64_t DrawItemSignature(const DrawItem& item, const SpriteRegistry& sprites) {
  Fingerprint f;
  AddItem(f, item, sprites);
  return f.Value();
}

}  // namespace platform
