/*
 * Declares the chooser for card backs: the overrides supply what differs from the shared picture
 * chooser, and a static builder sets up its window.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/windows/PictureChooserScreen.h"

namespace ui {

// The chooser of the card backs.
class CardBackScreen : public PictureChooserScreen {
 public:
  static constexpr const char* kTemplate = "CardBackPref";
  static void BuildTemplate(platform::Node& window);

 protected:
  std::vector<std::string> Pictures() const override;
  int& Setting() const override;
  float AspectRatio() const override;
};

}  // namespace ui
