#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/render/ShapeSvg.h"
#include "platform/scene/Sprite.h"

namespace tools {

// Turns a line of text into the outlines of its glyphs as SVG path data, laid out as the game's
// text painter lays one line: the font sized so that its line skip is the text's size, the line
// centred (or put at the top or bottom) in the box, the baseline at the font's ascent below the
// line's top. The SVG loader draws no text, so corner indices reach it as paths.
class GlyphPaths : public backends::TextOutlines {
 public:
  // Font files are looked up as NAME.ttf (NAME-Bold.ttf for bold) in these folders.
  explicit GlyphPaths(std::vector<std::string> folders);
  ~GlyphPaths() override;
  GlyphPaths(const GlyphPaths&) = delete;
  GlyphPaths& operator=(const GlyphPaths&) = delete;

  // Path data in the sprite's units; throws when the font or a glyph is missing.
  std::string Path(const platform::TextShape& text) override;

 private:
  struct Face;
  Face& FaceOf(const std::string& name, bool bold);

  std::vector<std::string> folders_;
  void* library_ = nullptr;  // FT_Library, kept out of the header
  std::map<std::string, std::unique_ptr<Face>> faces_;
};

}  // namespace tools
