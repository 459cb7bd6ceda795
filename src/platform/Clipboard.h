#pragma once

#include <optional>
#include <string>

namespace platform {

// The desktop's clipboard of text, as another program pastes from it and copies to it.
class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // The text on the clipboard; nothing when it holds none (or something that is no text).
  virtual std::optional<std::string> Text() const = 0;
  // False when the clipboard refused it.
  virtual bool SetText(const std::string& text) = 0;
};

// The clipboard of a world with no desktop (the headless game): the text stays in the process.
class MemoryClipboard : public IClipboard {
 public:
  std::optional<std::string> Text() const override { return text_; }
  bool SetText(const std::string& text) override {
    text_ = text;
    return true;
  }

 private:
  std::optional<std::string> text_;
};

}  // namespace platform
