/*
 * Draws a table background from shapes, choosing colours and texture from a fixed list by name. A
 * full-size gradient goes down first and one of three textures is added over it. The portrait
 * variant shares its style with the landscape one and differs in size, which the textures read
 * from the sprite, so the size must be set before they run.
 */
#include "storage/art/TableArt.h"

#include <algorithm>

#include "storage/art/Shapes.h"

namespace storage::art {
namespace {

enum class Texture { Felt, Weave, Grain };

struct TableStyle {
  const char* name;
  Color centre;
  Color edge;
  Texture texture;
};

const TableStyle kTables[] = {
    {"Table_Emerald", Color::FromHex(0x2f8a56), Color::FromHex(0x0f3d24), Texture::Felt},
    {"Table_Ocean", Color::FromHex(0x2a6fa8), Color::FromHex(0x0c2a4a), Texture::Weave},
    {"Table_Burgundy", Color::FromHex(0x9a2f45), Color::FromHex(0x3d0d1a), Texture::Felt},
    {"Table_Midnight", Color::FromHex(0x3a4160), Color::FromHex(0x12141f), Texture::Weave},
    {"Table_Walnut", Color::FromHex(0x8a5a34), Color::FromHex(0x3b2410), Texture::Grain},
};

// Moves from a to b as t goes from 0 to 1. The result is opaque whatever alpha the inputs have.
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

void Felt(VectorSprite& s, const TableStyle& style) {
  // A pool of light in the middle of the table, fading out in soft steps.
  const Vec2 c{s.size.x / 2, s.size.y * 0.45f};
  // The longer side sets the radii, so the pool keeps its size in both orientations: on 1600 x 900
  // the widest ellipse has radii 992 x 800 and runs past the edges.
  const float reach = std::max(s.size.x, s.size.y);
  constexpr int kSteps = 28;
  for (int k = 0; k < kSteps; ++k) {
    // The factor falls from 1 to 1/28. The ellipses share a centre, so their faint alphas build up
    // inwards: all 28 overlap in the middle and cover about 76% there (1 - 0.95^28), while the
    // outer rim gets a single 5% layer.
    const float f = 1.0f - static_cast<float>(k) / kSteps;
    AddEllipse(s, c, {reach * 0.62f * f, reach * 0.5f * f}, Fill(style.centre.WithAlpha(0.05f)));
  }
}

void Weave(VectorSprite& s, const TableStyle& style) {
  Felt(s, style);
  const Color line = Color::White().WithAlpha(0.025f);
  for (float x = 0; x < s.size.x; x += 14) AddRoundedRect(s, {x, 0, 5, s.size.y}, 0, Fill(line));
  for (float y = 0; y < s.size.y; y += 14) AddRoundedRect(s, {0, y, s.size.x, 5}, 0, Fill(line));
}

void Grain(VectorSprite& s, const TableStyle& style) {
  // Planks with a lighter streak of grain each.
  const bool portrait = s.size.y > s.size.x;
  const float plank = portrait ? 150.0f : 130.0f;
  int k = 0;
  for (float y = 0; y < s.size.y; y += plank, ++k) {
    // The tone cycles through mixes of 0.15, 0.27 and 0.39, so neighbouring planks differ. Each
    // plank is drawn 3 units short, and the background shows through as the seam.
    const Color tone = Mix(style.centre, style.edge, 0.15f + 0.12f * static_cast<float>(k % 3));
    AddRoundedRect(s, {0, y, s.size.x, plank - 3}, 0, Gradient(Mix(tone, Color::White(), 0.06f), tone));
    for (int g = 0; g < 3; ++g) {
      const float gy = y + plank * (0.25f + 0.25f * static_cast<float>(g));
      // Adding k shifts the streaks from plank to plank; within a plank the three take different
      // places, at 0.2, 0.5 and 0.8 of the width.
      AddEllipse(s, {s.size.x * (0.2f + 0.3f * static_cast<float>((k + g) % 3)), gy},
                 {s.size.x * 0.35f, 3.0f + static_cast<float>(g)}, Fill(Color::White().WithAlpha(0.05f)));
    }
  }
  // Added last so that the light falls across planks and seams alike.
  Felt(s, style);
}

}  // namespace

std::optional<VectorSprite> TableBackground(const std::string& name) {
  const std::string suffix = "_Portrait";
  // "Table_Ocean_Portrait" is looked up as "Table_Ocean". The suffix alone doesn't count as
  // portrait, as it would leave an empty base name.
  const bool portrait = name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
  const std::string base = portrait ? name.substr(0, name.size() - suffix.size()) : name;
  for (const auto& style : kTables) {
    if (base != style.name) continue;
    VectorSprite s;
    s.size = portrait ? Vec2{900, 1600} : Vec2{1600, 900};
    AddRoundedRect(s, {0, 0, s.size.x, s.size.y}, 0, Gradient(Mix(style.edge, style.centre, 0.55f), style.edge));
    switch (style.texture) {
      case Texture::Felt: Felt(s, style); break;
      case Texture::Weave: Weave(s, style); break;
      case Texture::Grain: Grain(s, style); break;
    }
    return s;
  }
  return std::nullopt;
}

}  // namespace storage::art
