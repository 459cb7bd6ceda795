#pragma once

#include <string>
#include <vector>

#include "ui/windows/PictureChooserScreen.h"

namespace ui {

// The chooser of the face sets; a choice redraws the faces on the table at once.
class CardFaceScreen : public PictureChooserScreen {
 public:
  static constexpr const char* kTemplate = "CardFacePref";
  static void BuildTemplate(platform::Node& window);

 protected:
  std::vector<std::string> Pictures() const override;
  int& Setting() const override;
  float AspectRatio() const override;
  void OnChosen() override;
};

}  // namespace ui
