#pragma once

#include <string>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "support/HeadlessFixture.h"

namespace backends::testing {

// A world on a 1080 x 1920 virtual screen (0.75 pixels per canvas unit, canvas centre at
// pixel 540, 960) rendered offscreen over a black clear colour.
class SceneFixture : public test_support::HeadlessFixture {
 protected:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  SceneFixture() : HeadlessFixture(kWidth, kHeight) { host.GetRenderer().SetClearColor(platform::Color::Black()); }

  // A node of this canvas size centred at a canvas point.
  platform::Node& AddNode(const std::string& name, platform::Vec2 center, platform::Vec2 size) {
    platform::Node* node = world.Root().CreateChild(name);
    node->SetLocalPosition(center.x, center.y);
    node->SetSize(size);
    return *node;
  }

  static bool IsBlack(Rgba8 p) { return p.r < 8 && p.g < 8 && p.b < 8; }
};

}  // namespace backends::testing
