/*
 * Flattens a node tree into the list of things to paint. The walk starts from the world position,
 * scale and alpha of the root's parent, so a subtree can be collected on its own, and combines
 * them with each node's values on the way down. A node's drawables go in before those of its
 * children, which puts the children on top.
 */
#include "platform/scene/DrawList.h"

#include "platform/scene/Node.h"

namespace platform {
namespace {

// Carries the parent's world transform down so each node costs O(1).
void Collect(const Node& node, Vec3 parentPosition, Vec2 parentScale, float parentAlpha, std::vector<DrawItem>& out) {
  if (!node.ActiveSelf() || node.IsDestroyPending()) return;
  const float alpha = parentAlpha * node.Alpha();
  if (alpha <= 0.0f) return;
  const Vec3 local = node.LocalPosition();
  // Under a parent at x 100 with scale 2, a local x of 10 lands at 120; z is added unscaled.
  const Vec3 position{parentPosition.x + local.x * parentScale.x, parentPosition.y + local.y * parentScale.y,
                      parentPosition.z + local.z};
  const Vec2 scale{parentScale.x * node.LocalScale().x, parentScale.y * node.LocalScale().y};
  const Vec2 size = node.Size();
  const float width = size.x * scale.x;
  const float height = size.y * scale.y;
  // The position marks the pivot: with width 80 and pivot x 0.5, the left edge lies 40 before it.
  const Rect rect{position.x - node.Pivot().x * width, position.y - node.Pivot().y * height, width, height};
  Color tint = node.GetColor();
  tint.a = 1.0f;  // the node's own alpha is inside `alpha`
  for (const auto& component : node.Components()) {
    const Drawable* drawable = const_cast<Component&>(*component).AsDrawable();
    if (!drawable || !drawable->Enabled()) continue;
    Color color = drawable->GetColor() * tint;
    color.a *= alpha;
    out.push_back({&node, drawable, rect, scale, color, alpha});
  }
  for (const auto& child : node.Children()) Collect(*child, position, scale, alpha, out);
}

}  // namespace

void CollectDrawItems(const Node& root, std::vector<DrawItem>& out) {
  Vec3 origin{};
  Vec2 scale{1.0f, 1.0f};
  float alpha = 1.0f;
  if (const Node* parent = root.Parent()) {
    origin = parent->WorldPosition();
    scale = parent->WorldScale();
    alpha = parent->EffectiveAlpha();
  }
  Collect(root, origin, scale, alpha, out);
}

}  // namespace platform
