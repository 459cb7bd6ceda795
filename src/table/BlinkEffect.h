#pragma once

#include "platform/scene/Geometry.h"
#include "table/SimpleEffectAbstract.h"

namespace platform {
class Drawable;
}

namespace table {

// A frame that pulses between transparent and opaque while shown.
class BlinkEffect : public SimpleEffectAbstract {
 public:
  platform::Drawable* sprite = nullptr;
  platform::Color spriteColor = platform::Color::White();
  float alphaBegin = 0.2f;
  float alpha = 0.0f;
  float fade_direction = 1.0f;
  float speed_magic_number = 2.0f;

  void Awake() override;
  void start() override;
  void Update() override;

 private:
  void Apply();
};

}  // namespace table
