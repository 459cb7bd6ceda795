#pragma once

#include <string>

#include "platform/world/Behaviour.h"

namespace platform {
class Text;
}

namespace services::localization {

// A text element that carries one fixed text, not a tag (a language's own name, say): when it
// starts it shows that text through the Hindi correction, so Devanagari reads right on a
// renderer that needs the correction and passes unchanged on one that shapes.
class TextWrapper : public platform::Behaviour {
 public:
  explicit TextWrapper(std::string text) : text_(std::move(text)) {}

  void Start() override;
  const std::string& FixedText() const { return text_; }

 private:
  std::string text_;
};

}  // namespace services::localization
