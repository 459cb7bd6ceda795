#include "CourtPortraits.h"

#include "SuitArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace tools {
namespace {

using platform::Color;

constexpr int kJack = 0;
constexpr int kQueen = 1;
constexpr int kKing = 2;

std::string Hex(Color c) {
  const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

Color Hexed(std::uint32_t rgb) { return Color::FromHex(rgb); }

// Every colour one portrait is painted with, and the weight of its line work.
struct Palette {
  Color paper, frame, line;
  Color skin, cheek, lips, hair;
  Color robe, panel, trim, jewel, linen, leaf, steel, wood;
  float lineWidth;
};

Palette Traditional(int suit, int court) {
  const Color red = Hexed(0xb8222c), blue = Hexed(0x1f4a94), gold = Hexed(0xe2ad33);
  // The black suits wear the colours the other way round, so the four kings are not one picture.
  const bool black = suit >= 2;
  Palette p{};
  p.paper = Hexed(0xfbf5e6);
  p.frame = Hexed(0xa8842c);
  p.line = Hexed(0x1c1a1e);
  p.skin = Hexed(0xf6d6b4);
  p.cheek = Hexed(0xe58f7e);
  p.lips = Hexed(0xb23a3a);
  p.hair = court == kJack ? Hexed(0x6e4221) : court == kQueen ? Hexed(0xc0862e) : Hexed(0xe7e2d6);
  const bool redRobe = (court != kQueen) != black;
  p.robe = redRobe ? red : blue;
  p.panel = redRobe ? blue : red;
  p.trim = gold;
  p.jewel = redRobe ? blue : red;
  p.linen = Hexed(0xfdfbf5);
  p.leaf = Hexed(0x2f7a3e);
  p.steel = Hexed(0xb3bac4);
  p.wood = Hexed(0x7a4a24);
  p.lineWidth = 0.8f;
  return p;
}

// Tones of the suit's ink on white: the four-colour set keeps its courts in the suit's colour.
Palette Ink(Color ink, int court) {
  Palette p{};
  p.paper = Shade(ink, 0.92f);
  p.frame = ink;
  p.line = Shade(ink, -0.45f);
  p.skin = Shade(ink, 0.96f);
  p.cheek = Shade(ink, 0.7f);
  p.lips = Shade(ink, 0.2f);
  // The king's beard is white with age, in every set.
  p.hair = court == kKing ? Shade(ink, 0.78f) : Shade(ink, 0.3f);
  p.robe = ink;
  p.panel = Shade(ink, 0.55f);
  p.trim = Shade(ink, 0.8f);
  p.jewel = Shade(ink, -0.2f);
  p.linen = Color::White();
  p.leaf = Shade(ink, 0.4f);
  p.steel = Shade(ink, 0.65f);
  p.wood = Shade(ink, -0.15f);
  p.lineWidth = 0.75f;
  return p;
}

Palette Bold(int court) {
  Palette p{};
  p.paper = Hexed(0xffffff);
  p.frame = Hexed(0x15171c);
  p.line = Hexed(0x15171c);
  p.skin = Hexed(0xffd9b0);
  p.cheek = Hexed(0xff8f7a);
  p.lips = Hexed(0xd03030);
  p.hair = court == kJack ? Hexed(0x5a3214) : court == kQueen ? Hexed(0xf0b030) : Hexed(0xf4f4f4);
  p.robe = court == kJack ? Hexed(0x14905a) : court == kQueen ? Hexed(0x6a35b0) : Hexed(0xdc2430);
  p.panel = court == kJack ? Hexed(0xffc629) : court == kQueen ? Hexed(0xff5a96) : Hexed(0x1d43a8);
  p.trim = Hexed(0xffc629);
  p.jewel = court == kQueen ? Hexed(0xffc629) : Hexed(0x1d43a8);
  p.linen = Hexed(0xffffff);
  p.leaf = Hexed(0x1fa055);
  p.steel = Hexed(0xc6ced8);
  p.wood = Hexed(0x8b5a2b);
  p.lineWidth = 1.5f;
  return p;
}

// The bold colours with lines nearly twice as heavy, in plain black: a large-print set's courts
// keep their outline when the card is drawn small.
Palette Heavy(int court) {
  Palette p = Bold(court);
  p.frame = Hexed(0x000000);
  p.line = Hexed(0x000000);
  p.lineWidth = 2.6f;
  return p;
}

// Writes the elements of one portrait; every shape is outlined in the palette's line.
class Portrait {
 public:
  explicit Portrait(const Palette& p) : p_(p) {}

  std::string Picture(int court) {
    // The frame: paper, a rule inside the edge and the line where the halves meet.
    out_ << "<rect x=\"1\" y=\"1\" width=\"98\" height=\"128\" rx=\"6\" fill=\"" << Hex(p_.paper) << "\" stroke=\""
         << Hex(p_.frame) << "\" stroke-width=\"1.6\"/>";
    const std::string half = Half(court);
    // The bust in the upper half, a little inside the frame, and again turned about the centre.
    out_ << "<g transform=\"translate(3.5 3.2) scale(0.93)\">" << half << "</g>";
    out_ << "<g transform=\"rotate(180 50 65) translate(3.5 3.2) scale(0.93)\">" << half << "</g>";
    out_ << "<rect x=\"3.6\" y=\"3.6\" width=\"92.8\" height=\"122.8\" rx=\"4\" fill=\"none\" stroke=\"" << Hex(p_.frame)
         << "\" stroke-width=\"0.7\"/>";
    out_ << "<path d=\"M4 65H96\" fill=\"none\" stroke=\"" << Hex(p_.frame) << "\" stroke-width=\"1\"/>";
    return out_.str();
  }

 private:
  // A filled shape with the line around it (width a share of the palette's weight; 0: none).
  void Shape(std::ostringstream& o, const std::string& d, Color fill, float line = 1.0f, float opacity = 1.0f) {
    o << "<path d=\"" << d << "\" fill=\"" << Hex(fill) << '"';
    if (opacity < 1.0f) o << " fill-opacity=\"" << opacity << '"';
    if (line > 0.0f) o << " stroke=\"" << Hex(p_.line) << "\" stroke-width=\"" << line * p_.lineWidth << "\" stroke-linejoin=\"round\"";
    o << "/>";
  }
  void Stroke(std::ostringstream& o, const std::string& d, Color color, float width) {
    o << "<path d=\"" << d << "\" fill=\"none\" stroke=\"" << Hex(color) << "\" stroke-width=\"" << width
      << "\" stroke-linecap=\"round\"/>";
  }
  void Dot(std::ostringstream& o, float x, float y, float r, Color fill, float line = 0.5f) {
    o << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"" << r << "\" fill=\"" << Hex(fill) << '"';
    if (line > 0.0f) o << " stroke=\"" << Hex(p_.line) << "\" stroke-width=\"" << line * p_.lineWidth << '"';
    o << "/>";
  }

  // The robe over the shoulders down to the centre line, its front panel, collar and hem band.
  void Robe(std::ostringstream& o, int court) {
    Shape(o, "M14 65C14 54 17 47.5 26 44C29.5 42.6 33 41.8 36.5 41.3L50 45L63.5 41.3C67 41.8 70.5 42.6 74 44C83 47.5 86 54 86 65Z",
          p_.robe);
    // Shade on the far side gives the robe its round; the sleeves fall from the shoulders.
    Shape(o, "M14 65C14 54 17 47.5 26 44C29.5 42.6 33 41.8 36.5 41.3L38.5 42.2C30 46 26.5 54 26 65Z", p_.line, 0.0f, 0.16f);
    Stroke(o, "M25.5 46Q23 55 23.5 61.5", p_.line, 0.55f);
    Stroke(o, "M74.5 46Q77 55 76.5 61.5", p_.line, 0.55f);
    Shape(o, "M40 43L50 46.5L60 43L58.5 65H41.5Z", p_.panel);
    // The robe's woven pattern: gold lozenges in rows.
    for (const auto& [x, y] : {std::pair{19.5f, 56.5f}, std::pair{30.5f, 51.0f}, std::pair{69.5f, 51.0f},
                               std::pair{80.5f, 56.5f}, std::pair{33.0f, 58.5f}, std::pair{67.0f, 58.5f}}) {
      std::ostringstream d;
      d << 'M' << x << ' ' << y - 2.4f << "l2 2.4l-2 2.4l-2-2.4Z";
      Shape(o, d.str(), p_.trim, 0.5f);
    }
    if (court == kQueen) {
      // The bodice laced down its middle.
      Stroke(o, "M46.5 50L53.5 53.5M53.5 50L46.5 53.5M46.5 55.5L53.5 59M53.5 55.5L46.5 59", p_.trim, 0.8f);
    } else {
      for (const float y : {50.0f, 55.0f, 60.0f}) Dot(o, 50, y, 1.0f, p_.trim, 0.4f);
    }
    Shape(o, "M13.8 61.5H86.2L86.3 65H13.7Z", p_.trim, 0.6f);
    Shape(o, "M35 41.5C40 47.5 60 47.5 65 41.5L62.5 39.5C57.5 44 42.5 44 37.5 39.5Z", p_.trim, 0.8f);
  }

  // Neck, head, ears and the features; the king's beard and the jack's moustache come after.
  void Head(std::ostringstream& o) {
    Shape(o, "M45 33H55V42.5C52 44 48 44 45 42.5Z", Shade(p_.skin, -0.12f), 0.8f);
    Shape(o, "M39.4 22.5C38 21.5 36.6 24 37.6 27C38.3 29 39.6 29.3 40.2 28.6Z", p_.skin, 0.8f);
    Shape(o, "M60.6 22.5C62 21.5 63.4 24 62.4 27C61.7 29 60.4 29.3 59.8 28.6Z", p_.skin, 0.8f);
    Shape(o, "M50 10C58.5 10 61.2 16.5 61 24C60.8 32 56.5 37.5 50 37.5C43.5 37.5 39.2 32 39 24C38.8 16.5 41.5 10 50 10Z", p_.skin);
    Dot(o, 43.6f, 29.0f, 2.2f, p_.cheek, 0.0f);
    Dot(o, 56.4f, 29.0f, 2.2f, p_.cheek, 0.0f);
    Shape(o, "M43.2 23.6Q45.9 21.5 48.6 23.6Q45.9 25.3 43.2 23.6Z", p_.linen, 0.6f);
    Shape(o, "M51.4 23.6Q54.1 21.5 56.8 23.6Q54.1 25.3 51.4 23.6Z", p_.linen, 0.6f);
    Dot(o, 45.9f, 23.5f, 1.0f, p_.line, 0.0f);
    Dot(o, 54.1f, 23.5f, 1.0f, p_.line, 0.0f);
    Stroke(o, "M42.8 20.8Q45.8 18.9 48.8 20.5", Shade(p_.hair, -0.45f), 1.0f);
    Stroke(o, "M51.2 20.5Q54.2 18.9 57.2 20.8", Shade(p_.hair, -0.45f), 1.0f);
    Stroke(o, "M50 24Q49 27.6 48.5 29.2Q50 30.2 51.6 29.4", p_.line, 0.6f);
    Shape(o, "M46.8 32.4Q50 34 53.2 32.4Q50 35.3 46.8 32.4Z", p_.lips, 0.4f);
  }

  void Jack(std::ostringstream& o) {
    // The halberd stands at his right hand, behind the shoulder.
    Shape(o, "M21.6 4.8H23.8L24.5 63.5H22.3Z", p_.wood, 0.7f);
    Shape(o, "M21.4 5.2L22.7 0.6L24 5.2Z", p_.steel, 0.7f);
    Shape(o, "M23.9 11.5C30.5 11.8 33.6 15.8 33.4 20C33.2 24.2 30 27.2 23.9 27.2C26.3 23 26.3 16 23.9 11.5Z", p_.steel);
    Shape(o, "M22 15.8L15.2 19.4L22 22.4Z", p_.steel, 0.8f);
    Robe(o, kJack);
    Shape(o, "M39 19.5C36.6 25.5 36.8 32.5 40 36.5L42.2 24Z", p_.hair, 0.8f);
    Shape(o, "M61 19.5C63.4 25.5 63.2 32.5 60 36.5L57.8 24Z", p_.hair, 0.8f);
    Head(o);
    Shape(o, "M45.8 31.2C47.8 30 49.4 30.4 50 31C50.6 30.4 52.2 30 54.2 31.2C52.2 32 51 31.9 50 31.5C49 31.9 47.8 32 45.8 31.2Z",
          p_.hair, 0.4f);
    // A beret with its band and a long plume.
    Shape(o, "M37 19.6C35.8 12 42 6.6 51 6.6C59.5 6.6 65.4 10.8 64.4 18.4C57.5 16.2 45 16.4 37 19.6Z", p_.panel);
    Shape(o, "M37 19.6C45 16.4 57.5 16.2 64.4 18.4L64.3 21C57.5 18.8 45 19 37.2 22.2Z", p_.trim, 0.7f);
    Dot(o, 50.5f, 19.0f, 1.3f, p_.jewel, 0.5f);
    Shape(o, "M58 14C63 6.5 71 2.2 80.5 2.6C74.5 5.4 68 10.2 61.2 16Z", p_.linen, 0.7f);
    Stroke(o, "M59.8 15C66 8.4 72.4 4.6 79.6 3.2", p_.line, 0.4f);
    Shape(o, "M19 45.5C19 42.4 23.4 41.4 26.6 43C28.2 44.6 27.6 47.6 25 48.6C21.8 49.2 19 48.2 19 45.5Z", p_.skin, 0.8f);
  }

  void Queen(std::ostringstream& o) {
    // Her hair falls behind her to the shoulders.
    Shape(o, "M38 24C36 12 44 8 50 8C56 8 64 12 62 24C63 32 66 38 68.5 44C63.5 45.5 59 43.5 57 40.5H43C41 43.5 36.5 45.5 31.5 44C34 38 37 32 38 24Z",
          p_.hair);
    Robe(o, kQueen);
    Head(o);
    Shape(o, "M40 21C40.6 13.5 45.6 11 50 11.6C54.4 11 59.4 13.5 60 21C57.2 16.8 54 15.6 50 17C46 15.6 42.8 16.8 40 21Z", p_.hair, 0.7f);
    Shape(o, "M40.2 13.4L42.6 6.6L45.6 10.8L50 3.8L54.4 10.8L57.4 6.6L59.8 13.4C55 11.8 45 11.8 40.2 13.4Z", p_.trim, 0.8f);
    Dot(o, 50, 9.2f, 1.4f, p_.jewel, 0.5f);
    Dot(o, 39.0f, 30.0f, 1.0f, p_.trim, 0.4f);
    Dot(o, 61.0f, 30.0f, 1.0f, p_.trim, 0.4f);
    for (int k = 0; k < 7; ++k) {
      const float t = static_cast<float>(k) / 6.0f;
      Dot(o, 41.5f + 17.0f * t, 43.0f + 3.0f * std::sin(t * 3.14159f), 0.95f, p_.linen, 0.35f);
    }
    // A rose on its stem, held up at her right hand.
    Stroke(o, "M27 62Q29.4 50 27 38", p_.leaf, 1.3f);
    Shape(o, "M27.6 52C31 48.8 34.2 49.6 35.4 51.8C32.2 54 29.2 54 27.6 52Z", p_.leaf, 0.5f);
    Shape(o, "M26.6 44C23.4 41 20.4 41.6 19 43.6C22.2 46 25 46 26.6 44Z", p_.leaf, 0.5f);
    Shape(o, "M27 29.6C31.2 29.6 33.4 32.8 33.4 35.8C33.4 39 30.4 41.4 27 41.4C23.6 41.4 20.6 39 20.6 35.8C20.6 32.8 22.8 29.6 27 29.6Z",
          p_.lips, 0.7f);
    Stroke(o, "M27 33.4C29.2 33.4 30.2 35 29.7 36.6C29.1 38.2 26 38.7 24.8 37.1C23.8 35.6 25.3 34.5 27 35", p_.line, 0.5f);
    Shape(o, "M22.6 47.4C22.6 44.3 27 43.3 30.2 44.9C31.8 46.5 31.2 49.5 28.6 50.5C25.4 51.1 22.6 50.1 22.6 47.4Z", p_.skin, 0.8f);
  }

  void King(std::ostringstream& o) {
    // The sceptre at his left hand, its orb and cross above the crown's height.
    Shape(o, "M72.9 22H75.1L74.7 63.5H72.5Z", p_.trim, 0.7f);
    Dot(o, 74.0f, 19.2f, 3.4f, p_.trim, 0.8f);
    Shape(o, "M73.3 10.6H74.7V13.6H76.6V15H74.7V16H73.3V15H71.4V13.6H73.3Z", p_.trim, 0.6f);
    Robe(o, kKing);
    // Ermine over the shoulders.
    Shape(o, "M26.5 44.2C37 49.4 63 49.4 73.5 44.2L76.5 48.2C63 54.8 37 54.8 23.5 48.2Z", p_.linen, 0.7f);
    for (const float x : {31.0f, 38.5f, 61.5f, 69.0f}) {
      std::ostringstream d;
      d << 'M' << x - 0.9f << ' ' << 49.6f + (std::abs(x - 50.0f) < 15.0f ? 0.9f : 0.0f) << "l0.9 2.6l0.9-2.6Z";
      Shape(o, d.str(), p_.line, 0.0f);
    }
    Shape(o, "M39 21.5C36.8 27.5 37.6 34 41 37.5L42.4 26Z", p_.hair, 0.8f);
    Shape(o, "M61 21.5C63.2 27.5 62.4 34 59 37.5L57.6 26Z", p_.hair, 0.8f);
    Head(o);
    // A full beard and moustache, combed in strands.
    Shape(o, "M40 28C40 38.5 45 45 50 46C55 45 60 38.5 60 28C57.2 32.2 54 33.8 50 33.8C46 33.8 42.8 32.2 40 28Z", p_.hair);
    Stroke(o, "M45 36.5Q46 40.5 48 43.5M55 36.5Q54 40.5 52 43.5M50 37V44.5", Shade(p_.hair, -0.35f), 0.45f);
    Shape(o, "M44.4 31.2C46.4 29.2 49 29.6 50 30.7C51 29.6 53.6 29.2 55.6 31.2C53.6 32.6 51.6 32.2 50 31.5C48.4 32.2 46.4 32.6 44.4 31.2Z",
          p_.hair, 0.5f);
    // The crown: five points with pearls, a jewelled band.
    Shape(o, "M37.2 15.6L36 3.4L41.6 8.8L46 1.8L50 7.8L54 1.8L58.4 8.8L64 3.4L62.8 15.6Z", p_.trim);
    for (const auto& [x, y] : {std::pair{36.0f, 3.4f}, std::pair{46.0f, 1.8f}, std::pair{54.0f, 1.8f}, std::pair{64.0f, 3.4f}}) {
      Dot(o, x, y, 1.2f, p_.linen, 0.5f);
    }
    Shape(o, "M36.8 12.2H63.2L62.8 16.4H37.2Z", p_.robe, 0.7f);
    Dot(o, 42.0f, 14.3f, 1.2f, p_.jewel, 0.4f);
    Dot(o, 50.0f, 14.3f, 1.4f, p_.trim, 0.4f);
    Dot(o, 58.0f, 14.3f, 1.2f, p_.jewel, 0.4f);
    Shape(o, "M70 46.4C70 43.3 74.4 42.3 77.6 43.9C79.2 45.5 78.6 48.5 76 49.5C72.8 50.1 70 49.1 70 46.4Z", p_.skin, 0.8f);
  }

  std::string Half(int court) {
    std::ostringstream o;
    if (court == kJack) {
      Jack(o);
    } else if (court == kQueen) {
      Queen(o);
    } else {
      King(o);
    }
    return o.str();
  }

  const Palette& p_;
  std::ostringstream out_;
};

}  // namespace

platform::Rect CourtPipBox(int court) { return court == kJack ? platform::Rect{80, 24, 12, 12} : platform::Rect{8, 8, 12, 12}; }

std::string CourtPortrait(const storage::CardFaceGroup& group, int suit, int court) {
  const Palette palette = group.courtStyle == "ink"    ? Ink(group.Ink(suit), court)
                          : group.courtStyle == "bold" ? Bold(court)
                          : group.courtStyle == "heavy" ? Heavy(court)
                                                       : Traditional(suit, court);
  return Portrait(palette).Picture(court);
}

}  // namespace tools
