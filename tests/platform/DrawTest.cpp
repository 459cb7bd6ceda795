/*
 * Checks the list of draw items a world collects from its node tree: their order, which nodes are
 * left out, and the colour, rectangle and scale each item carries. The tests build small trees,
 * collect the items and compare them with the expected result. Splitting rich text into coloured
 * runs is checked directly on a Text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/DrawList.h"
#include "platform/scene/Image.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"

namespace platform {
namespace {

std::string Order(const World& world) {
  std::vector<DrawItem> items;
  world.CollectDrawItems(items);
  std::string names;
  // Nodes have one-letter names, so the joined string reads as the draw order.
  for (const auto& item : items) names += item.node->Name();
  return names;
}

Node* Drawn(Node& parent, const std::string& name) {
  Node* n = parent.CreateChild(name);
  n->SetSize(10, 10);
  n->AddComponent<Image>("sprite");
  return n;
}

TEST(DrawListTest, DepthFirstChildrenInSiblingOrder) {
  World world;
  Node* a = Drawn(world.Root(), "a");
  Drawn(*a, "b");
  Drawn(*a, "c");
  Node* d = Drawn(world.Root(), "d");
  EXPECT_EQ(Order(world), "abcd");
  d->SetAsFirstSibling();
  EXPECT_EQ(Order(world), "dabc");
  a->FindChild("c")->SetSiblingIndex(0);
  EXPECT_EQ(Order(world), "dacb");
}

TEST(DrawListTest, SkipsInactiveSubtreesDisabledDrawablesAndInvisibleNodes) {
  World world;
  Node* a = Drawn(world.Root(), "a");
  Drawn(*a, "b");
  Node* c = Drawn(world.Root(), "c");
  Node* d = Drawn(world.Root(), "d");
  // Takes b out along with a, although b itself stays active.
  a->SetActive(false);
  c->GetDrawable()->SetEnabled(false);
  d->SetAlpha(0.0f);
  EXPECT_EQ(Order(world), "");
}

TEST(DrawListTest, ColourIsTintedAndAlphaMultipliesDownTheTree) {
  World world;
  Node* panel = world.Root().CreateChild("panel");
  panel->SetAlpha(0.5f);
  panel->SetLocalPosition(100, 0);
  panel->SetLocalScale(2.0f);
  Node* box = panel->CreateChild("box");
  box->SetColor({1.0f, 0.5f, 1.0f, 0.5f});
  box->SetSize(20, 10);
  box->SetLocalPosition(10, 0);
  box->AddComponent<RoundedRect>(Color{0.5f, 1.0f, 1.0f, 0.8f}, 4.0f);
  std::vector<DrawItem> items;
  world.CollectDrawItems(items);
  ASSERT_EQ(items.size(), 1u);
  const DrawItem& item = items[0];
  // Alpha multiplies from panel to box, 0.5 * 0.5 = 0.25, and the shape's own 0.8 then brings the
  // colour's alpha to 0.2.
  EXPECT_FLOAT_EQ(item.alpha, 0.25f);
  EXPECT_FLOAT_EQ(item.color.r, 0.5f);
  EXPECT_FLOAT_EQ(item.color.g, 0.5f);
  EXPECT_FLOAT_EQ(item.color.a, 0.2f);
  // The box's centre lies at x = 100 + 2 * 10 = 120 and its size doubles to 40x20, so the corner
  // is at (100, -10).
  EXPECT_EQ(item.rect, (Rect{100, -10, 40, 20}));
  EXPECT_EQ(item.rect, box->WorldRect());
  EXPECT_EQ(item.scale, (Vec2{2, 2}));
}

TEST(DrawListTest, TextRunsFollowTheRichTextSwitch) {
  Text text("<color=red>7</color> moves");
  text.SetColor(Color::Black());
  ASSERT_EQ(text.Runs().size(), 2u);
  EXPECT_EQ(text.Runs()[0], (TextRun{"7", Color::FromHex(0xff0000)}));
  // With the switch off, the tags are ordinary text in a single run of the base colour.
  text.SetRichText(false);
  EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"<color=red>7</color> moves", Color::Black()}}));
}

}  // namespace
}  // namespace platform
