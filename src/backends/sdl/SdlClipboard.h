#pragma once

#include "platform/Clipboard.h"

namespace backends {

// The desktop's clipboard through SDL (the video subsystem must be up).
class SdlClipboard : public platform::IClipboard {
 public:
  std::optional<std::string> Text() const override;
  bool SetText(const std::string& text) override;
};

}  // namespace backends
