#pragma once

#include <functional>
#include <optional>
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

  // A filter may rewrite what code writes (the text's language, say): it returns the text to
  // show instead, or nothing to keep the text as written.
  using StringFilter = std::function<std::optional<std::string>(const std::string&)>;

  const std::string& String() const { return text_; }
  void SetString(std::string text) {
    if (filter_) {
      if (auto replaced = filter_(text)) text = std::move(*replaced);
    }
    SceneRevision::Set(text_, std::move(text));
  }
  // Writes past the filter: the filter's owner showing its own result.
  void SetStringUnfiltered(std::string text) { SceneRevision::Set(text_, std::move(text)); }
  void SetStringFilter(StringFilter filter) { filter_ = std::move(filter); }

  // A font name the backend resolves (e.g. "DejaVuSans"); empty means the default font.
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { SceneRevision::Set(font_, std::move(font)); }
  // Font size in canvas units (the height of a line), before the node's world scale.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { SceneRevision::Set(fontSize_, size); }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { SceneRevision::Set(bold_, bold); }
  HAlign HorizontalAlign() const { return hAlign_; }
  VAlign VerticalAlign() const { return vAlign_; }
  void SetAlignment(HAlign h, VAlign v) {
    SceneRevision::Set(hAlign_, h);
    SceneRevision::Set(vAlign_, v);
  }
  // Break lines at the rect's width.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { SceneRevision::Set(wrap_, wrap); }
  bool RichTextEnabled() const { return richText_; }
  void SetRichText(bool enabled) { SceneRevision::Set(richText_, enabled); }

  // How a text too wide for its rect fits it (a longer translation, say): it shrinks, down to
  // minScale of its size; then, while the rect has room for them, it breaks onto up to maxLines
  // lines at the largest size those fit. A wrapping text only shrinks, until its lines fit the
  // rect's height. Past these limits it is drawn at the smallest size, too large.
  struct FitLimits {
    float minScale = 0.6f;
    int maxLines = 2;
    friend bool operator==(const FitLimits&, const FitLimits&) = default;
  };
  const FitLimits& Fit() const { return fit_; }
  void SetFit(FitLimits fit) { SceneRevision::Set(fit_, fit); }

  // The runs to paint: the parsed markup with rich text on, else the whole string in the colour.
  std::vector<TextRun> Runs() const;

 private:
  std::string text_;
  StringFilter filter_;
  std::string font_;
  float fontSize_ = 40.0f;
  bool bold_ = false;
  HAlign hAlign_ = HAlign::Center;
  VAlign vAlign_ = VAlign::Middle;
  bool wrap_ = false;
  bool richText_ = true;
  FitLimits fit_;
};

}  // namespace platform
