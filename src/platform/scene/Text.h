#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Drawable.h"
#include "platform/scene/RichText.h"
#include "platform/scene/TextAlign.h"

namespace platform {

// A line (or, with wrapping, a block) of text inside the node's rect. The colour is the drawable
// colour; with rich text on, <color=...> tags colour parts of it.
class Text : public Drawable {
 public:
  explicit Text(std::string text = {}) : Drawable(Kind::Text), text_(std::move(text)) {}

  const std::string& String() const { return text_; }
  void SetString(std::string text) { text_ = std::move(text); }

  // A font name the backend resolves (e.g. "DejaVuSans"); empty means the default font.
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  // Font size in canvas units (the height of a line), before the node's world scale.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  HAlign HorizontalAlign() const { return hAlign_; }
  VAlign VerticalAlign() const { return vAlign_; }
  void SetAlignment(HAlign h, VAlign v) { hAlign_ = h; vAlign_ = v; }
  // Break lines at the rect's width.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  bool RichTextEnabled() const { return richText_; }
  void SetRichText(bool enabled) { richText_ = enabled; }

  // The runs to paint: the parsed markup with rich text on, else the whole string in the colour.
  std::vector<TextRun> Runs() const;

 private:
  std::string text_;
  std::string font_;
  float fontSize_ = 40.0f;
  bool bold_ = false;
  HAlign hAlign_ = HAlign::Center;
  VAlign vAlign_ = VAlign::Middle;
  bool wrap_ = false;
  bool richText_ = true;
};

}  // namespace platform
