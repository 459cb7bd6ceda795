#pragma once

#include <string>

namespace control {

// A text field of a window whose text the code may replace.
class ITextInput {
 public:
  virtual ~ITextInput() = default;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace control
