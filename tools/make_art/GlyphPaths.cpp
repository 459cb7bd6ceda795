/*
 * Turns a line of text into SVG-style path data by walking the font's outlines with FreeType. Path
 * finds the font through FaceOf, which caches opened faces by file stem, then measures the text,
 * settles scale and alignment, and decomposes one glyph after another. The four outline callbacks
 * share a Placement, through which they append to a single output string. Missing fonts, missing
 * glyphs and outlines that fail to decompose end in a runtime_error.
 */
#include "GlyphPaths.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace tools {
namespace {

// Rounds to two decimals and trims what carries no value: 12.50 becomes "12.5", 3.00 becomes "3",
// and -0.001, printed as "-0.00", ends as "0".
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// Font units (y up, from the pen on the baseline) to the picture's units (y down).
struct Placement {
  double penX;
  double baseline;
  double scale;
  std::string* out;

  std::string Point(const FT_Vector* p) const {
    // Subtracting y from the baseline turns the font's upward axis into the picture's downward
    // one.
    return Num(penX + static_cast<double>(p->x) * scale) + ',' + Num(baseline - static_cast<double>(p->y) * scale);
  }
};

int MoveTo(const FT_Vector* to, void* user) {
  auto* at = static_cast<Placement*>(user);
  // Each contour is closed before the next begins; TrueType contours close by themselves.
  if (!at->out->empty() && at->out->back() != 'Z') *at->out += 'Z';
  *at->out += 'M' + at->Point(to);
  // Zero tells FreeType to go on; any other value would abort the decomposition.
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  auto* at = static_cast<Placement*>(user);
  *at->out += 'L' + at->Point(to);
  return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* at = static_cast<Placement*>(user);
  *at->out += 'Q' + at->Point(control) + ' ' + at->Point(to);
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* at = static_cast<Placement*>(user);
  *at->out += 'C' + at->Point(c1) + ' ' + at->Point(c2) + ' ' + at->Point(to);
  return 0;
}

// Decodes the UTF-8 text into code points (the indices are ASCII, but a rank may not stay so).
std::u32string CodePoints(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes, each adding six bits: C3 A9
    // has one, so 3 shifted by six plus 0x29 gives U+00E9. Text cut off mid-sequence ends the
    // inner loop early.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : 3;
    char32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1f) : extra == 2 ? (lead & 0x0f) : (lead & 0x07);
    ++i;
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
    out.push_back(cp);
  }
  return out;
}

}  // namespace

// Owns one FreeType face and must be destroyed while the library is still running.
struct GlyphPaths::Face {
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

GlyphPaths::GlyphPaths(std::vector<std::string> folders) : folders_(std::move(folders)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  library_ = library;
}

GlyphPaths::~GlyphPaths() {
  // Faces go first, because closing the library also frees its remaining faces and their
  // destructors would then release them twice.
  faces_.clear();
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// Regular and bold are separate cache entries. Folders are tried in order and the first file that
// opens wins; a failed search throws before anything is cached.
GlyphPaths::Face& GlyphPaths::FaceOf(const std::string& name, bool bold) {
  const std::string stem = (name.empty() ? std::string("DejaVuSans") : name) + (bold ? "-Bold" : "");
  if (auto it = faces_.find(stem); it != faces_.end()) return *it->second;
  auto face = std::make_unique<Face>();
  for (const auto& folder : folders_) {
    const auto path = std::filesystem::path(folder) / (stem + ".ttf");
    if (!std::filesystem::is_regular_file(path)) continue;
    if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face->face) == 0) break;
    face->face = nullptr;
  }
  if (!face->face) throw std::runtime_error("no font file " + stem + ".ttf");
  return *faces_.emplace(stem, std::move(face)).first->second;
}

std::string GlyphPaths::Path(const platform::TextShape& text) {
  FT_Face face = FaceOf(text.font, text.bold).face;
  const double lineUnits = static_cast<double>(face->height);  // the font's line skip
  if (lineUnits <= 0.0) throw std::runtime_error("font without a line height");
  const std::u32string codes = CodePoints(text.text);
  // Loads unscaled, so advances and outlines are in font units. Each load overwrites the face's
  // single glyph slot, hence the second load before drawing.
  const auto load = [&](char32_t cp) {
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) {
      throw std::runtime_error("no glyph for \"" + text.text + "\" in " + std::string(face->family_name));
    }
    return face->glyph->advance.x;
  };
  double advance = 0.0;
  for (char32_t cp : codes) advance += static_cast<double>(load(cp));

  // With size 96 and 2400 line units the scale is 0.04; an advance of 3200 would take 128, so a
  // box 116 wide lowers it to 0.03625.
  double scale = text.size / lineUnits;
  // A line too wide for its box is set smaller until it fits, as the painter does.
  if (advance * scale > text.box.width && advance > 0.0) scale = text.box.width / advance;
  // Taken after any shrinking, so a narrowed line is still aligned by its real height, 87 in that
  // example.
  const double size = scale * lineUnits;
  const double top = text.vAlign == platform::VAlign::Top      ? text.box.y
                     : text.vAlign == platform::VAlign::Bottom ? text.box.y + text.box.height - size
                                                               : text.box.y + (text.box.height - size) / 2;
  const double width = advance * scale;
  double pen = text.hAlign == platform::HAlign::Left    ? text.box.x
               : text.hAlign == platform::HAlign::Right ? text.box.x + text.box.width - width
                                                        : text.box.x + (text.box.width - width) / 2;
  std::string out;
  Placement at{pen, top + static_cast<double>(face->ascender) * scale, scale, &out};
  const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  for (char32_t cp : codes) {
    const double step = static_cast<double>(load(cp)) * scale;
    at.penX = pen;
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &at) != 0) throw std::runtime_error("bad outline");
    // MoveTo closes a contour only when another starts, so the glyph's last one is closed here.
    if (!out.empty() && out.back() != 'Z') out += 'Z';
    pen += step;
  }
  return out;
}

}  // namespace tools
