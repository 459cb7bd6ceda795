#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backends/headless/HeadlessHost.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "support/OutputPath.h"

namespace backends::testing {

// A world on a 1080 x 1920 virtual screen (0.75 pixels per canvas unit, canvas centre at
// pixel 540, 960) rendered offscreen over a black clear colour.
class SceneFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  SceneFixture() : host(world, kWidth, kHeight) {
    host.GetRenderer().SetClearColor(platform::Color::Black());
  }

  // A node of this canvas size centred at a canvas point.
  platform::Node& AddNode(const std::string& name, platform::Vec2 center, platform::Vec2 size) {
    platform::Node* node = world.Root().CreateChild(name);
    node->SetLocalPosition(center.x, center.y);
    node->SetSize(size);
    return *node;
  }

  // Where test PNGs go.
  static std::filesystem::path OutputPath(const std::string& file) { return test_support::OutputPath(file); }

  // Pixels in [x0, x1) x [y0, y1) of the last render that pass the test.
  int CountPixels(int x0, int y0, int x1, int y1, const std::function<bool(Rgba8)>& test) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) count += test(host.PixelAt(x, y)) ? 1 : 0;
    }
    return count;
  }

  static bool IsBlack(Rgba8 p) { return p.r < 8 && p.g < 8 && p.b < 8; }

  platform::World world;
  HeadlessHost host;
};

}  // namespace backends::testing
