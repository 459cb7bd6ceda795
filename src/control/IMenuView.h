#pragma once

namespace control {

// The menu window's scene objects that its script switches.
class IMenuView {
 public:
  virtual ~IMenuView() = default;
  virtual void Set2xActive(bool active) = 0;
};

}  // namespace control
