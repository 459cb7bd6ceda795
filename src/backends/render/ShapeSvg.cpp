/*
 * Turns a vector sprite's shapes into SVG text, either as a document for the rasterizer or as a
 * complete file. Both entry points make a fresh Writer and call Content once. Content visits the
 * shapes in order, and the Write overload for each type appends elements to the body, while
 * gradients met on the way go to a separate definitions stream. The two are joined at the end with
 * the definitions in front. Fills and outlines are written as separate elements, the outline after
 * the fill so that it lies on top.
 */
#include "backends/render/ShapeSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <variant>

#include "platform/Log.h"

namespace backends {
namespace {

using platform::Color;

// Two decimals: a hundredth of a unit is far below a pixel at any size the art is drawn.
std::string Num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  // With two decimals there is always a point to stop at, so stripping zeros turns 1.50 into 1.5
  // and 100.00 into 100, not 1.
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // Small negatives round to -0.00, which the stripping leaves as -0.
  if (s == "-0") s = "0";
  return s;
}

std::string Hex(Color c) {
  const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// Gathers the markup of one sprite. The streams and counters are never reset, so a Writer serves a
// single Content call. Gradient numbers start at 1 in each Writer, so only the prefix tells apart
// the ids of two sprites placed in one document.
class Writer {
 public:
  Writer(TextOutlines* text, std::string idPrefix) : text_(text), prefix_(std::move(idPrefix)) {}

  // What goes inside the root element.
  std::string Content(const platform::VectorSprite& sprite) {
    // Later shapes paint over earlier ones, as in SVG, so the list order must be kept. A new shape
    // type needs its own Write overload to compile.
    for (const auto& shape : sprite.shapes) std::visit([this](const auto& s) { Write(s); }, shape);
    std::ostringstream out;
    // nanosvg resolves a gradient when it reads the shape using it, so they come first.
    if (!defs_.str().empty()) out << "<defs>\n" << defs_.str() << "</defs>\n";
    out << body_.str();
    return out.str();
  }

 private:
  // The leading space lets the result follow any attribute directly. Opacity is left out at full
  // alpha because SVG takes it as 1.
  std::string Paint(const char* what, Color c) {
    std::string s = std::string(" ") + what + "=\"" + Hex(c) + "\"";
    if (c.a < 1.0f) s += std::string(" ") + what + "-opacity=\"" + Num(c.a) + "\"";
    return s;
  }

  // The light of 28 stacked ellipses of 5% each, the n-th 1 - n/28 of the radius across, as it
  // fell off before the tables were SVG: 1 - 0.95^(28 (1 - r) + 1) at radius r.
  std::string Radial(const platform::ShapePaint& p, platform::Vec2 c, platform::Vec2 r) {
    // The definition holds this shape's own centre and radii, so radial gradients are not shared
    // as the linear ones in Fill are. The gradient is a unit circle at the origin, scaled to the
    // radii and then moved to the centre, which also fits ellipses.
    const std::string id = prefix_ + "r" + std::to_string(++radials_);
    defs_ << "<radialGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" cx=\"0\" cy=\"0\" r=\"1\" "
          << "gradientTransform=\"translate(" << Num(c.x) << ' ' << Num(c.y) << ") scale(" << Num(r.x) << ' ' << Num(r.y)
          << ")\">";
    constexpr int kStops = 12;
    for (int k = 0; k <= kStops; ++k) {
      const float at = static_cast<float>(k) / kStops;
      // The curve is sampled at 13 stops with straight blends between them. The centre gets 1 -
      // 0.95^29, about 0.77, and halfway out 1 - 0.95^15, about 0.54. At the rim the formula would
      // still give 0.05, so the last stop is set to 0 to leave no visible edge.
      const float alpha = k == kStops ? 0.0f : 1.0f - std::pow(0.95f, 28.0f * (1.0f - at) + 1.0f);
      defs_ << "<stop offset=\"" << Num(at) << "\" stop-color=\"" << Hex(p.radial->centre) << "\" stop-opacity=\""
            << Num(alpha * p.radial->centre.a) << "\"/>";
    }
    defs_ << "</radialGradient>\n";
    return " fill=\"url(#" + id + ")\"";
  }

  std::string Fill(const platform::ShapePaint& p) {
    if (p.gradient) {
      std::string stops;
      for (const auto& [offset, c] : {std::pair{0, p.gradient->top}, std::pair{1, p.gradient->bottom}}) {
        stops += "<stop offset=\"" + std::to_string(offset) + "\" stop-color=\"" + Hex(c) + "\"";
        if (c.a < 1.0f) stops += " stop-opacity=\"" + Num(c.a) + "\"";
        stops += "/>";
      }
      // The stops' text is the key: a second shape with the same two colours finds the first one's
      // id and adds no definition. Sharing works across sizes because the percentages below are
      // relative to each shape's bounding box.
      auto [known, added] = gradients_.try_emplace(stops, prefix_ + "g" + std::to_string(gradients_.size() + 1));
      if (added) {
        defs_ << "<linearGradient id=\"" << known->second << "\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">" << stops
              << "</linearGradient>\n";
      }
      return " fill=\"url(#" + known->second + ")\"";
    }
    return Paint("fill", *p.fill);
  }

  // SVG fills a shape black when no fill is named, hence the explicit none. The outline must be
  // set, which Stroked checks beforehand.
  std::string Stroke(const platform::ShapePaint& p) {
    return " fill=\"none\"" + Paint("stroke", *p.outline) + " stroke-width=\"" + Num(p.outlineWidth) + "\"";
  }

  static bool Filled(const platform::ShapePaint& p) { return p.gradient || p.fill || p.radial; }
  static bool Stroked(const platform::ShapePaint& p) { return p.outline && p.outlineWidth > 0.0f; }

  void Rect(platform::Rect r, float radius, const std::string& paint) {
    const float rx = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    body_ << "<rect x=\"" << Num(r.x) << "\" y=\"" << Num(r.y) << "\" width=\"" << Num(r.width) << "\" height=\""
          << Num(r.height) << '"';
    if (rx > 0.0f) body_ << " rx=\"" << Num(rx) << '"';
    body_ << paint << "/>\n";
  }

  void Write(const platform::RoundedRectShape& s) {
    if (Filled(s.paint)) Rect(s.rect, s.radius, Fill(s.paint));
    if (Stroked(s.paint)) {
      // An SVG stroke lies half on each side of its path, so the path moves in by half the width
      // to keep the outline inside the shape. A 10 by 10 rect with radius 3 and outline 2 is
      // stroked along an 8 by 8 rect at 1,1 with radius 2.
      const float h = s.paint.outlineWidth / 2;
      Rect({s.rect.x + h, s.rect.y + h, s.rect.width - 2 * h, s.rect.height - 2 * h}, std::max(0.0f, s.radius - h),
           Stroke(s.paint));
    }
  }

  void Ellipse(platform::Vec2 c, platform::Vec2 r, const std::string& paint) {
    // The outline's inset can bring a radius to zero or below: radius 3 with outline 6 gives 0,
    // and no element is written.
    if (r.x <= 0.0f || r.y <= 0.0f) return;
    if (r.x == r.y) {
      body_ << "<circle cx=\"" << Num(c.x) << "\" cy=\"" << Num(c.y) << "\" r=\"" << Num(r.x) << '"' << paint << "/>\n";
    } else {
      body_ << "<ellipse cx=\"" << Num(c.x) << "\" cy=\"" << Num(c.y) << "\" rx=\"" << Num(r.x) << "\" ry=\""
            << Num(r.y) << '"' << paint << "/>\n";
    }
  }

  void Write(const platform::EllipseShape& s) {
    // A radial paint takes precedence over a gradient or plain fill set on the same ellipse.
    if (Filled(s.paint)) Ellipse(s.center, s.radii, s.paint.radial ? Radial(s.paint, s.center, s.radii) : Fill(s.paint));
    if (Stroked(s.paint)) {
      const float h = s.paint.outlineWidth / 2;
      Ellipse(s.center, {s.radii.x - h, s.radii.y - h}, Stroke(s.paint));
    }
  }

  void Write(const platform::PolygonShape& s) {
    if (s.points.size() < 3) return;
    std::string points;
    for (const auto& p : s.points) points += (points.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
    if (Filled(s.paint)) body_ << "<polygon points=\"" << points << '"' << Fill(s.paint) << "/>\n";
    if (Stroked(s.paint)) {
      // The stroke is centred on the polygon's edge, not moved inside as for rects and ellipses,
      // so half its width falls outside. Round joins keep sharp corners from growing long spikes.
      body_ << "<polygon points=\"" << points << '"' << Stroke(s.paint) << " stroke-linejoin=\"round\"/>\n";
    }
  }

  // The loader draws no text: the glyphs' outlines stand for it.
  void Write(const platform::TextShape& s) {
    // Empty text leaves before the outline check, so it logs no error even without a glyph source.
    if (s.text.empty()) return;
    if (!text_) {
      platform::Log::Error("[ShapeSvg] ", "text \"" + s.text + "\" left out: no glyph outlines");
      return;
    }
    // No transform is written, so the path must already be in the sprite's units and at the text's
    // place.
    body_ << "<path d=\"" << text_->Path(s) << '"' << Paint("fill", s.color) << "/>\n";
  }

  // Borrowed, and may be null for sprites without text.
  TextOutlines* text_;
  std::string prefix_;
  std::ostringstream defs_;
  std::ostringstream body_;
  int radials_ = 0;
  std::map<std::string, std::string> gradients_;  // stops -> id, one gradient for each look
};

}  // namespace

// The content comes without a root element; the sprite's size travels beside it as the view box.
platform::SvgDocument ShapeSvg(const platform::VectorSprite& sprite, TextOutlines* text, const std::string& idPrefix) {
  return {{0.0f, 0.0f, sprite.size.x, sprite.size.y}, Writer(text, idPrefix).Content(sprite)};
}

// Wraps the same content in a root element, whose namespace is needed for the text to be read as a
// standalone SVG file.
std::string ShapeSvgFile(const platform::VectorSprite& sprite, TextOutlines* text, const std::string& idPrefix) {
  std::ostringstream out;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << Num(sprite.size.x) << ' ' << Num(sprite.size.y)
      << "\">\n"
      << Writer(text, idPrefix).Content(sprite) << "</svg>\n";
  return out.str();
}

}  // namespace backends
