#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "backends/headless/HeadlessHost.h"
#include "platform/MemoryPrefStore.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "support/FreshProcess.h"
#include "support/OutputPath.h"

namespace test_support {

// A fresh process with one world drawn offscreen by the headless host on a virtual screen. The
// memory store is made before the world and goes after it, for fixtures that install it.
class HeadlessFixture : public ::testing::Test {
 protected:
  HeadlessFixture(int width, int height) : host(world, width, height) {}

  // A tap at the middle of the node, as the player's finger would land on it.
  void Tap(const platform::Node& node) { host.Tap(host.ScreenCenterOf(node)); }

  // Pixels in [x0, x1) x [y0, y1) of the last render that pass the test.
  int CountPixels(int x0, int y0, int x1, int y1, const std::function<bool(backends::Rgba8)>& test) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) count += test(host.PixelAt(x, y)) ? 1 : 0;
    }
    return count;
  }

  static std::filesystem::path OutputPath(const std::string& file) { return test_support::OutputPath(file); }

  FreshProcess fresh;
  platform::MemoryPrefStore store;
  platform::World world;
  backends::HeadlessHost host;
};

}  // namespace test_support
