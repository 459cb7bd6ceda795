#include "TableArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "storage/art/Shapes.h"

namespace tools {

using namespace storage::art;  // the shape helpers
namespace {

// Each table has its own theme: a colour, and a motif that tells it apart even in a small preview.
enum class Texture { BorderedFelt, Waves, Lattice, Stars, Grain, Plain };

struct TableStyle {
  const char* name;
  Color centre;
  Color edge;
  Texture texture;
};

const TableStyle kTables[] = {
    {"Table_Emerald", Color::FromHex(0x2f8a56), Color::FromHex(0x0f3d24), Texture::BorderedFelt},
    {"Table_Ocean", Color::FromHex(0x2a6fa8), Color::FromHex(0x0c2a4a), Texture::Waves},
    {"Table_Burgundy", Color::FromHex(0x9a2f45), Color::FromHex(0x3d0d1a), Texture::Lattice},
    {"Table_Midnight", Color::FromHex(0x3a4160), Color::FromHex(0x12141f), Texture::Stars},
    {"Table_Walnut", Color::FromHex(0x8a5a34), Color::FromHex(0x3b2410), Texture::Grain},
    // For players who need the strongest contrast: one flat dark felt with no light and no motif,
    // so the cards and the slots' white outlines stand out alike everywhere on the table.
    {"Table_HighContrast", Color::FromHex(0x0b1a12), Color::FromHex(0x0b1a12), Texture::Plain},
};

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

void Felt(VectorSprite& s, const TableStyle& style) {
  // A pool of light in the middle of the table: one gradient, which draws far quicker than a
  // stack of translucent ellipses and has no 8-bit banding.
  const Vec2 c{s.size.x / 2, s.size.y * 0.45f};
  const float reach = std::max(s.size.x, s.size.y);
  ShapePaint pool;
  pool.radial = platform::RadialFade{style.centre};
  AddEllipse(s, c, {reach * 0.62f, reach * 0.5f}, pool);
}

// The card-room table: a gold line inset along the edge, as on a baize.
void BorderedFelt(VectorSprite& s, const TableStyle& style) {
  Felt(s, style);
  const float inset = std::min(s.size.x, s.size.y) * 0.05f;
  AddRoundedRect(s, {inset, inset, s.size.x - 2 * inset, s.size.y - 2 * inset}, inset,
                 Outline(Color::FromHex(0xe8c766, 0.22f), 5));
  const float inner = inset + 14;
  AddRoundedRect(s, {inner, inner, s.size.x - 2 * inner, s.size.y - 2 * inner}, inset * 0.8f,
                 Outline(Color::FromHex(0xe8c766, 0.10f), 2));
}

// Rolling swells across the table, lighter toward the top.
void Waves(VectorSprite& s, const TableStyle& style) {
  Felt(s, style);
  constexpr float kPi = 3.14159265f;
  const float wavelength = 220.0f;
  for (float y = 60; y < s.size.y + 40; y += 70) {
    std::vector<Vec2> band;
    for (float x = -20; x <= s.size.x + 20; x += 20) band.push_back({x, y + 14 * std::sin(2 * kPi * (x + y) / wavelength)});
    for (float x = s.size.x + 20; x >= -20; x -= 20) band.push_back({x, y + 6 + 14 * std::sin(2 * kPi * (x + y) / wavelength)});
    const float alpha = 0.035f + 0.03f * (1.0f - y / s.size.y);
    AddPolygon(s, band, Fill(Color::White().WithAlpha(alpha)));
  }
}

// A damask diamond lattice with a small dot at each crossing.
void Lattice(VectorSprite& s, const TableStyle& style) {
  Felt(s, style);
  const float step = 120.0f;
  const Color line = Color::FromHex(0xf0c8a0, 0.06f);
  const float reach = s.size.y;
  for (float x = -reach; x < s.size.x + reach; x += step) {
    AddPolygon(s, {{x, 0}, {x + 4, 0}, {x + 4 + reach, reach}, {x + reach, reach}}, Fill(line));
    AddPolygon(s, {{x, 0}, {x + 4, 0}, {x + 4 - reach, reach}, {x - reach, reach}}, Fill(line));
  }
  for (float y = 0; y <= s.size.y; y += step / 2) {
    const float shift = std::fmod(y / (step / 2), 2.0f) < 1.0f ? 0.0f : step / 2;
    for (float x = shift; x <= s.size.x; x += step) AddEllipse(s, {x + 2, y}, {6, 6}, Fill(Color::FromHex(0xf0c8a0, 0.10f)));
  }
}

// A night sky: scattered stars of a few sizes, at places fixed by a small counter-based hash so
// every drawing is the same.
void Stars(VectorSprite& s, const TableStyle& style) {
  Felt(s, style);
  std::uint32_t state = 0x9e3779b9u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state % 10000u) / 10000.0f;
  };
  const int count = static_cast<int>(s.size.x * s.size.y / 9000.0f);
  for (int k = 0; k < count; ++k) {
    const Vec2 at{next() * s.size.x, next() * s.size.y};
    const float size = 2.0f + 5.0f * next() * next();
    const float alpha = 0.18f + 0.4f * next();
    if (size > 5.0f) {
      AddPolygon(s, StarPoints(at, size * 1.8f, size * 0.5f, 4), Fill(Color::FromHex(0xf7e7b4, alpha)));
    } else {
      AddEllipse(s, at, {size * 0.5f, size * 0.5f}, Fill(Color::White().WithAlpha(alpha)));
    }
  }
}

void Grain(VectorSprite& s, const TableStyle& style) {
  // Planks with a lighter streak of grain each.
  const bool portrait = s.size.y > s.size.x;
  const float plank = portrait ? 150.0f : 130.0f;
  int k = 0;
  for (float y = 0; y < s.size.y; y += plank, ++k) {
    const Color tone = Mix(style.centre, style.edge, 0.15f + 0.12f * static_cast<float>(k % 3));
    AddRoundedRect(s, {0, y, s.size.x, plank - 3}, 0, Gradient(Mix(tone, Color::White(), 0.06f), tone));
    for (int g = 0; g < 3; ++g) {
      const float gy = y + plank * (0.25f + 0.25f * static_cast<float>(g));
      AddEllipse(s, {s.size.x * (0.2f + 0.3f * static_cast<float>((k + g) % 3)), gy},
                 {s.size.x * 0.35f, 3.0f + static_cast<float>(g)}, Fill(Color::White().WithAlpha(0.05f)));
    }
  }
  Felt(s, style);
}

}  // namespace

std::optional<VectorSprite> TableBackground(const std::string& name) {
  const std::string suffix = "_Portrait";
  const bool portrait = name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
  const std::string base = portrait ? name.substr(0, name.size() - suffix.size()) : name;
  for (const auto& style : kTables) {
    if (base != style.name) continue;
    VectorSprite s;
    s.size = portrait ? Vec2{900, 1600} : Vec2{1600, 900};
    if (style.texture == Texture::Plain) {
      AddRoundedRect(s, {0, 0, s.size.x, s.size.y}, 0, Fill(style.centre));
      return s;
    }
    AddRoundedRect(s, {0, 0, s.size.x, s.size.y}, 0, Gradient(Mix(style.edge, style.centre, 0.55f), style.edge));
    switch (style.texture) {
      case Texture::BorderedFelt: BorderedFelt(s, style); break;
      case Texture::Waves: Waves(s, style); break;
      case Texture::Lattice: Lattice(s, style); break;
      case Texture::Stars: Stars(s, style); break;
      case Texture::Grain: Grain(s, style); break;
      case Texture::Plain: break;
    }
    return s;
  }
  return std::nullopt;
}

}  // namespace tools
