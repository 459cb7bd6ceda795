/*
 * Checks the scene tree: world values derived from the parent chain, reparenting, sibling order,
 * rectangles, activity, lookup and alpha. Every test builds a small tree under a root held by
 * value and works through the raw pointers that CreateChild returns. Local values are set first
 * and the derived ones read afterwards, so the expected numbers can be worked out by hand from the
 * offsets and scales.
 */
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/world/World.h"

namespace platform {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Two branches under the root at different offsets and scales, so a move between them changes
// what the local values mean.
class ReparentTest : public ::testing::Test {
 protected:
  ReparentTest() {
    a = root.CreateChild("A");
    a->SetLocalPosition({100, 200, 0});
    a->SetLocalScale(2.0f);
    b = root.CreateChild("B");
    b->SetLocalPosition({-50, -100, 0});
    b->SetLocalScale(0.5f);
    card = a->CreateChild("Card");
    card->SetLocalPosition({10, -20, 1});
  }
  Node root{"Root"};
  Node* a;
  Node* b;
  Node* card;
};

TEST_F(ReparentTest, WorldPositionFollowsTheParentChain) {
  // Parent offset plus parent scale times local offset: 100 + 2 * 10 = 120 and 200 + 2 * -20 =
  // 160. Depth stays 1, so the scale of 2 does not reach z.
  ExpectNear(card->WorldPosition(), {120, 160, 1});
  EXPECT_FLOAT_EQ(card->WorldScale().x, 2.0f);
}

TEST_F(ReparentTest, KeepingTheWorldPositionRewritesLocalValues) {
  card->SetParent(b, true);
  EXPECT_EQ(card->Parent(), b);
  ExpectNear(card->WorldPosition(), {120, 160, 1});
  EXPECT_FLOAT_EQ(card->WorldScale().x, 2.0f);
  // B's offset is taken off and its scale divided out: (120 + 50) / 0.5 = 340 and (160 + 100) /
  // 0.5 = 520. The scale follows the same way, 2 / 0.5 = 4.
  ExpectNear(card->LocalPosition(), {340, 520, 1});
  EXPECT_FLOAT_EQ(card->LocalScale().x, 4.0f);
}

TEST_F(ReparentTest, WithoutKeepingTheLocalValuesStay) {
  card->SetParent(b, false);
  ExpectNear(card->LocalPosition(), {10, -20, 1});
  // The same local values now read through B: -50 + 0.5 * 10 = -45 and -100 + 0.5 * -20 = -110.
  ExpectNear(card->WorldPosition(), {-45, -110, 1});
  EXPECT_FLOAT_EQ(card->WorldScale().x, 0.5f);
}

TEST_F(ReparentTest, MovingUnderItsOwnSubtreeIsRefused) {
  Node* inner = card->CreateChild("Inner");
  // A node below itself would close a loop in the parent chain. The refused calls must also leave
  // the old parent in place, which the last check confirms.
  EXPECT_THROW(a->SetParent(inner), std::invalid_argument);
  EXPECT_THROW(a->SetParent(a), std::invalid_argument);
  EXPECT_THROW(a->SetParent(nullptr), std::invalid_argument);
  EXPECT_EQ(a->Parent(), &root);
}

TEST(NodeTest, SiblingOrderOperations) {
  Node root;
  Node* n0 = root.CreateChild("0");
  Node* n1 = root.CreateChild("1");
  Node* n2 = root.CreateChild("2");
  auto order = [&] {
    std::string s;
    for (const auto& c : root.Children()) s += c->Name();
    return s;
  };
  n0->SetAsLastSibling();
  EXPECT_EQ(order(), "120");
  n0->SetAsFirstSibling();
  EXPECT_EQ(order(), "012");
  // The index is the node's final place: 2 moves into slot 1 and pushes 1 back to slot 2.
  n2->SetSiblingIndex(1);
  EXPECT_EQ(order(), "021");
  EXPECT_EQ(n1->GetSiblingIndex(), 2);
  n0->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(order(), "210");
}

TEST(NodeTest, WorldRectUsesPivotSizeAndScale) {
  Node root;
  Node* n = root.CreateChild("n");
  n->SetLocalPosition({100, 50, 0});
  n->SetSize(200, 100);
  // The default pivot is the centre, so the corner is 100 - 200 / 2 = 0 and 50 - 100 / 2 = 0.
  EXPECT_EQ(n->WorldRect(), (Rect{0, 0, 200, 100}));
  n->SetPivot({0, 1});  // top-left
  n->SetLocalScale(0.5f);
  // Scaled size is 100 by 50. Pivot x 0 leaves the left edge at 100, and pivot y 1 puts the bottom
  // at 50 - 50 = 0.
  EXPECT_EQ(n->WorldRect(), (Rect{100, 0, 100, 50}));
}

TEST(NodeTest, ActiveInHierarchyNeedsEveryAncestorActive) {
  Node root;
  Node* mid = root.CreateChild("mid");
  Node* leaf = mid->CreateChild("leaf");
  mid->SetActive(false);
  EXPECT_TRUE(leaf->ActiveSelf());
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  mid->SetActive(true);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST(NodeTest, FindByNameAndPath) {
  Node root;
  Node* panel = root.CreateChild("Panel");
  Node* label = panel->CreateChild("Button")->CreateChild("Label");
  EXPECT_EQ(root.FindChild("Panel"), panel);
  // FindChild looks at direct children only, while FindDescendant below reaches any depth.
  EXPECT_EQ(root.FindChild("Label"), nullptr);
  EXPECT_EQ(root.Find("Panel/Button/Label"), label);
  EXPECT_EQ(root.Find("Panel/Nothing/Label"), nullptr);
  EXPECT_EQ(root.FindDescendant("Label"), label);
}

TEST(NodeTest, EffectiveAlphaMultipliesDownTheTree) {
  Node root;
  root.SetAlpha(0.5f);
  Node* child = root.CreateChild("c");
  child->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(child->EffectiveAlpha(), 0.25f);
}

}  // namespace
}  // namespace platform
