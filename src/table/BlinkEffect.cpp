/*
 * Pulses a drawable's opacity by bouncing alpha between 0 and 1 and applying it to the remembered
 * colour.
 */
#include "table/BlinkEffect.h"

#include "platform/scene/Drawable.h"
#include "platform/scene/Node.h"

namespace table {

// A sprite assigned beforehand keeps the spriteColor set with it.
void BlinkEffect::Awake() {
  if (sprite) return;
  sprite = GetNode().GetDrawable();
  if (sprite) spriteColor = sprite->GetColor();
}

void BlinkEffect::start() {
  SimpleEffectAbstract::start();
  alpha = alphaBegin;
  Apply();
}

void BlinkEffect::Update() {
  // Direction turns after a bound is reached, so alpha can overshoot by one step.
  if (alpha >= 1.0f) fade_direction = -1.0f;
  if (alpha <= 0.0f) fade_direction = 1.0f;
  alpha += speed_magic_number * static_cast<float>(GetTime().deltaTime) * fade_direction;
  Apply();
}

void BlinkEffect::Apply() {
  if (sprite) sprite->SetColor(spriteColor.WithAlpha(alpha));
}

}  // namespace table
