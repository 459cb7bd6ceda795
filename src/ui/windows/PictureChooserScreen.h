#pragma once

#include <string>
#include <vector>

#include "platform/world/Behaviour.h"
#include "storage/ArtChoice.h"

namespace platform {
class Node;
}

namespace ui {

class PanelControl;

// A window of picture buttons, one per entry of a picture list; a press makes that entry the
// setting's value at once (and stores it). The three choosers differ only in the kind of picture
// they list, which names the list and the setting; a new face set or table background shows on
// the table at once.
class PictureChooserScreen : public platform::Behaviour {
 public:
  explicit PictureChooserScreen(storage::ArtKind kind) : kind_(kind) {}

  platform::Node* parentConteinerRT = nullptr;
  std::vector<PanelControl*> panelControl;

  void Start() override;
  // Lays out one button per picture, each cell at the pictures' own aspect.
  void SpawnPanels(const std::vector<std::string>& pictures);
  void GeneralClick(int index);
  void OnBack();

  storage::ArtKind Kind() const { return kind_; }

 protected:
  // The window and its grid, titled; the chooser component is added by the caller.
  static void BuildFrame(platform::Node& window, PictureChooserScreen& screen, const std::string& title);

 private:
  // One button per picture in the frame of now, the chosen one marked.
  void ShowPictures();
  static void BuildView(platform::Node& window, PictureChooserScreen& screen, const std::string& title);
  // Width over height of the pictures, from their drawn art.
  float AspectRatio(const std::vector<std::string>& pictures) const;

  storage::ArtKind kind_;
  bool started_ = false;
};

// The chooser of the table backgrounds.
class PlayBackgroundScreen final : public PictureChooserScreen {
 public:
  static constexpr const char* kTemplate = "PlayBackgroundPref";
  PlayBackgroundScreen() : PictureChooserScreen(storage::ArtKind::Background) {}
  static void BuildTemplate(platform::Node& window);
};

// The chooser of the card backs.
class CardBackScreen final : public PictureChooserScreen {
 public:
  static constexpr const char* kTemplate = "CardBackPref";
  CardBackScreen() : PictureChooserScreen(storage::ArtKind::CardBack) {}
  static void BuildTemplate(platform::Node& window);
};

// The chooser of the face sets.
class CardFaceScreen final : public PictureChooserScreen {
 public:
  static constexpr const char* kTemplate = "CardFacePref";
  CardFaceScreen() : PictureChooserScreen(storage::ArtKind::CardFace) {}
  static void BuildTemplate(platform::Node& window);
};

}  // namespace ui
