#pragma once

#include <cstdint>
#include <vector>

#include "platform/LiveInstance.h"
#include "platform/input/Keys.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Lifetime.h"
#include "platform/world/Behaviour.h"

namespace platform {
class Node;
class World;
}  // namespace platform

namespace ui {

// The keyboard's way through the controls of what the player faces: the top window, else the
// HUD's open menu, else the HUD. Tab and Shift+Tab walk the controls in the order the window
// made them, the arrow keys go to the nearest control that way (a row, a grid of days), Enter or
// Space press the one in focus as a tap would. A ring drawn over everything shows it from the
// first of these keys until the pointer is used; a control pressed with the pointer takes the focus. A window opened puts focus on its first control;
// the layer under it gets its focus back when it closes. Every window gets this from its list of
// controls, with nothing of its own to write.
class FocusRing : public platform::Behaviour, public platform::LiveInstance<FocusRing> {
 public:
  // How far the ring stands out of the control, and its strokes (dark outside and inside a light
  // band, so it shows on white panels and on dark felt alike).
  static constexpr float kMargin = 12.0f;
  static constexpr float kDarkWidth = 20.0f;
  static constexpr float kLightInset = 5.0f;
  static constexpr float kLightWidth = 10.0f;
  // Blue, unlike the amber outline that marks a chosen option.
  static constexpr std::uint32_t kDarkColor = 0x101418;
  static constexpr std::uint32_t kLightColor = 0x33C4FF;
  // The tag of a control the walk reaches last (a window's close button in its header): a window
  // opens on what it is for, not on its way out.
  static constexpr const char* kLastTag = "FocusLast";

  FocusRing();
  ~FocusRing() override;

  // The live one, or nullptr.
  static FocusRing* instance();

  // The controls under these roots in the order they were made (those tagged kLastTag at the
  // end): shown nodes that take the pointer and text fields, less the layers over the whole
  // window and the cards.
  static std::vector<platform::Node*> Controls(const platform::World& world,
                                               const std::vector<platform::Node*>& roots);
  static bool IsControl(const platform::Node& node, const platform::Rect& window);
  // The roots of what the player faces now (see the class); empty when there is nothing.
  static std::vector<platform::Node*> FacedLayer();

  void Awake() override;
  void Update() override;

  // The control in focus in the faced layer, or nullptr.
  platform::Node* Focused();
  // Whether the ring is drawn.
  bool Shown() const { return shown_; }
  // The ring's node (drawn only while Shown).
  platform::Node* Ring() const { return ring_; }

  // A press, before anyone else hears it; true when the focus took it.
  bool OnKey(const platform::KeyEvent& event);

 private:
  // One layer the player went through, and its control in focus.
  struct Remembered {
    // The layer's first root names it; the others share its lifetime (the HUD's overlay).
    std::vector<platform::Node*> roots;
    platform::Node* layer = nullptr;
    platform::Lifetime::Watch layerAlive;
    platform::Node* focus = nullptr;
    platform::Lifetime::Watch focusAlive;
    // The keys moved the focus here; until then it follows the first control, as a window may
    // make its controls over a few frames.
    bool moved = false;
    // The focus's place in the walk when last seen there.
    std::size_t index = 0;
  };

  // Follows the faced layer: a new one starts on its first control, one come back to gets its
  // own again. Gives the faced layer's controls.
  std::vector<platform::Node*> Sync();
  void SetFocus(platform::Node* node, bool moved);
  // A control pressed with the pointer takes the focus of its layer, so the keys go on from it
  // and a window it opens gives the focus back to it.
  void FollowPress(platform::Node* pressed);
  void Step(const std::vector<platform::Node*>& controls, int by);
  void Toward(const std::vector<platform::Node*>& controls, platform::Vec2 direction);
  void Place();

  std::vector<Remembered> layers_;
  platform::Node* ring_ = nullptr;
  platform::Node* light_ = nullptr;
  bool shown_ = false;
  bool listening_ = false;
  int presses_ = 0;
};

}  // namespace ui
