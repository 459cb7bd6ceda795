/*
 * Checks how a node's layout size follows from its own size and the optional values of a
 * LayoutElement. SizeOf gives the size to use, and Resolve also applies it to the node. The last
 * test changes the minimum between calls, to show that an applied size doesn't replace the node's
 * own.
 */
#include <gtest/gtest.h>

#include "platform/scene/LayoutElement.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

TEST(LayoutElementTest, TheLayoutSizeIsThePreferredOrOwnSizeNeverBelowTheMinimum) {
  struct Case {
    const char* what;
    float minHeight;
    float preferredHeight;
    float expected;
  };
  // The result is the larger of the minimum and the preferred height, or of the minimum and the
  // own height of 300 if none is preferred. A preferred 0 is a real value, unlike kUnset: with a
  // minimum of 550 it gives 550, not 300.
  const Case cases[] = {
      {"nothing set: the node's own", LayoutElement::kUnset, LayoutElement::kUnset, 300},
      {"a minimum below the own size", 200, LayoutElement::kUnset, 300},
      {"a minimum above the own size", 1000, LayoutElement::kUnset, 1000},
      {"a preferred size", LayoutElement::kUnset, 450, 450},
      {"a minimum above the preferred size", 600, 450, 600},
      {"a preferred size of nothing", 550, 0, 550},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node node("Area");
    node.SetSize(800, 300);
    auto* element = node.AddComponent<LayoutElement>();
    element->minHeight = c.minHeight;
    element->preferredHeight = c.preferredHeight;
    EXPECT_EQ(LayoutElement::SizeOf(node).y, c.expected);
    EXPECT_EQ(LayoutElement::SizeOf(node).x, 800) << "the width has no element values";
  }
}

TEST(LayoutElementTest, ANodeWithoutAnElementIsLaidOutAtItsOwnSize) {
  Node node("Plain");
  node.SetSize(120, 80);
  EXPECT_EQ(LayoutElement::SizeOf(node), (Vec2{120, 80}));
  EXPECT_EQ(LayoutElement::Resolve(node), (Vec2{120, 80}));
}

TEST(LayoutElementTest, AMinimumLoweredAfterALayoutGivesTheNodeBackItsOwnSize) {
  Node node("Buttons");
  node.SetSize(1200, 400);
  auto* element = node.AddComponent<LayoutElement>();
  element->minHeight = 1000;
  EXPECT_EQ(LayoutElement::Resolve(node).y, 1000);
  // Resolve has written its result into the node, so Size no longer shows the 400 set above.
  EXPECT_EQ(node.Size().y, 1000);
  element->minHeight = 550;
  // Had the applied 1000 been taken as the node's own size, this would still be 1000. The original
  // 400 is remembered, so the new minimum of 550 wins, and with no minimum the 400 returns.
  EXPECT_EQ(LayoutElement::Resolve(node).y, 550);
  element->minHeight = LayoutElement::kUnset;
  EXPECT_EQ(LayoutElement::Resolve(node).y, 400);
}

}  // namespace
}  // namespace platform
