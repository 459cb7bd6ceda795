/*
 * Turns SVG text into a sprite that carries the drawing's markup and takes its size from the view
 * box. Loading reads the file and passes its text to the parser, which checks the XML, the root
 * element and the view box in that order. Whatever fails is logged through one helper and ends in
 * an empty result.
 */
#include "storage/art/SvgArt.h"

#include <pugixml.hpp>

#include <cmath>
#include <sstream>

#include "platform/Log.h"
#include "storage/AssetFiles.h"

namespace storage::art {
namespace {

// Accepts exactly four numbers, split by spaces or commas: "0,0,420 392" gives a box of 420 x 392.
// An empty text, a fifth value or a trailing unit is turned down.
std::optional<platform::Rect> ViewBox(const char* text) {
  std::string numbers = text;
  for (char& c : numbers) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(numbers);
  float x = 0, y = 0, w = 0, h = 0;
  if (!(in >> x >> y >> w >> h)) return std::nullopt;
  std::string rest;
  if (in >> rest) return std::nullopt;
  // The sizes are tested as !(w > 0) so that a NaN is refused along with zero and negative values.
  if (!std::isfinite(x) || !std::isfinite(y) || !(w > 0.0f) || !(h > 0.0f) || !std::isfinite(w) || !std::isfinite(h)) {
    return std::nullopt;
  }
  return platform::Rect{x, y, w, h};
}

std::optional<platform::VectorSprite> Refuse(const std::string& source, const std::string& why) {
  platform::Log::Error("[AssetManager] ", "Asset can't found: " + source + ": " + why);
  return std::nullopt;
}

}  // namespace

std::optional<platform::VectorSprite> ParseSvgArt(const std::string& text, const std::string& source) {
  pugi::xml_document doc;
  if (const auto parsed = doc.load_buffer(text.data(), text.size()); !parsed) {
    return Refuse(source, std::string("not XML: ") + parsed.description());
  }
  const pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "svg") return Refuse(source, "not an SVG document");
  const auto box = ViewBox(root.attribute("viewBox").as_string());
  if (!box) return Refuse(source, "no view box");
  auto svg = std::make_shared<platform::SvgDocument>();
  svg->viewBox = *box;
  std::ostringstream content;
  // Only the root's children are kept, so a fill or transform set on the svg element itself
  // doesn't reach the sprite. Raw format adds no indentation or line breaks.
  for (const pugi::xml_node child : root.children()) child.print(content, "", pugi::format_raw);
  svg->content = content.str();
  platform::VectorSprite sprite;
  sprite.size = {box->width, box->height};
  sprite.svg = std::move(svg);
  return sprite;
}

std::optional<platform::VectorSprite> LoadSvgArt(const std::string& relativePath) {
  const auto text = AssetFiles::Read(relativePath);
  if (!text) return Refuse(relativePath, "no such file");
  return ParseSvgArt(*text, relativePath);
}

}  // namespace storage::art
