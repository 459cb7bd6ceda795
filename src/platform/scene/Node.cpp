/*
 * Holds the scene tree together: each node owns its children and components, while parent_ is a
 * plain pointer back up. World position, scale, alpha and active state are worked out by climbing
 * parents on each call and never cached, so moving a node needs no update of its subtree. AddChild
 * and TakeChild set parent_ and children_ together, and SetParent and Detach are built on them.
 * Attach and RemoveComponent keep the drawable_ and pointerHandler_ shortcuts in step with
 * components_.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Drawable.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Guard.h"
#include "platform/world/World.h"

namespace platform {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // Watches expire before any OnDestroy runs, so callbacks wrapped in WhileAlive are already inert
  // during teardown.
  Expire();
  for (auto& component : components_) {
    Behaviour* behaviour = component->AsBehaviour();
    if (behaviour && behaviour->awoken_) Guarded("OnDestroy", name_, [&] { behaviour->OnDestroy(); });
  }
  // One by one, so a child's OnDestroy still sees a consistent tree above it.
  while (!children_.empty()) {
    std::unique_ptr<Node> child = std::move(children_.back());
    // The slot leaves children_ before the child dies, so code run by its destructor never meets a
    // half-destroyed entry in the list. The child's parent_ still points here.
    children_.pop_back();
    child.reset();
  }
  while (!components_.empty()) components_.pop_back();
}

World* Node::GetWorld() const {
  const Node* node = this;
  while (node->parent_) node = node->parent_;
  // Only a world's root has world_ set, so a detached subtree yields nullptr.
  return node->world_;
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
  SceneRevision::Bump();
  if (!child) throw std::invalid_argument("AddChild: null node");
  if (child->parent_) throw std::invalid_argument("AddChild: node " + child->name_ + " already has a parent");
  // IsAncestorOf starts at the other node's parent and so doesn't count the node itself, hence the
  // separate self test. The child is held by value: a throw here destroys it.
  if (child->IsAncestorOf(*this) || child.get() == this) {
    throw std::invalid_argument("AddChild: node " + child->name_ + " can't go under itself");
  }
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

Node* Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

std::unique_ptr<Node> Node::TakeChild(Node* child) {
  SceneRevision::Bump();
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  return parent_->TakeChild(this);
}

bool Node::IsAncestorOf(const Node& other) const {
  for (const Node* p = other.parent_; p; p = p->parent_) {
    if (p == this) return true;
  }
  return false;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  SceneRevision::Bump();
  if (!parent) throw std::invalid_argument("SetParent: node " + name_ + " needs a parent to own it");
  // These checks come before Detach because a throw from AddChild would destroy the detached node.
  if (parent == this || IsAncestorOf(*parent)) {
    throw std::invalid_argument("SetParent: node " + name_ + " can't go under its own subtree");
  }
  if (!parent_) throw std::logic_error("SetParent: node " + name_ + " has no parent; use AddChild");
  // Read while the old parent is still linked, since both values depend on it.
  const Vec3 worldPosition = WorldPosition();
  const Vec2 worldScale = WorldScale();
  parent->AddChild(Detach());
  if (!keepWorldPosition) return;
  const Vec2 parentScale = parent->WorldScale();
  if (parentScale.x == 0.0f || parentScale.y == 0.0f) return;  // no local value can keep it
  // World scale 2 under a parent of scale 4 becomes local scale 0.5. Both divisors are known to be
  // nonzero here.
  localScale_ = {worldScale.x / parentScale.x, worldScale.y / parentScale.y};
  SetWorldPosition(worldPosition);
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

// Empty steps are skipped, so "/A//B" finds the same node as "A/B", and an empty path gives this
// node itself.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    if (!step.empty()) {
      node = node->FindChild(step);
      if (!node) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(node);
}

// Each child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

int Node::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  SceneRevision::Bump();
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int last = static_cast<int>(siblings.size()) - 1;
  // The target is the final index, counted after removal. In A, B, C, D, moving A to 2 first
  // leaves B, C, D and then inserts to give B, C, A, D.
  const int target = std::clamp(index, 0, last);
  const int current = GetSiblingIndex();
  if (target == current) return;
  std::unique_ptr<Node> self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + target, std::move(self));
}

void Node::SetAsLastSibling() {
  SceneRevision::Bump();
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// A pending destroy anywhere up the chain counts as inactive, so a doomed subtree is off before it
// is freed.
bool Node::ActiveInHierarchy() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->active_ || node->destroyPending_) return false;
  }
  return true;
}

// With the parent at x 100 and world scale 2, a local x of 5 lands at 110. Scale has no z, so
// depth simply adds up.
Vec3 Node::WorldPosition() const {
  if (!parent_) return localPosition_;
  const Vec3 origin = parent_->WorldPosition();
  const Vec2 scale = parent_->WorldScale();
  return {origin.x + localPosition_.x * scale.x, origin.y + localPosition_.y * scale.y, origin.z + localPosition_.z};
}

// Inverse of WorldPosition. On an axis where the parent's scale is 0 no local value can reach the
// target, so the old one stays.
void Node::SetWorldPosition(Vec3 position) {
  if (!parent_) {
    SetLocalPosition(position);
    return;
  }
  const Vec3 origin = parent_->WorldPosition();
  const Vec2 scale = parent_->WorldScale();
  SetLocalPosition(Vec3{scale.x != 0.0f ? (position.x - origin.x) / scale.x : localPosition_.x,
                        scale.y != 0.0f ? (position.y - origin.y) / scale.y : localPosition_.y, position.z - origin.z});
}

Vec2 Node::WorldScale() const {
  Vec2 scale = localScale_;
  for (const Node* p = parent_; p; p = p->parent_) {
    scale = {scale.x * p->localScale_.x, scale.y * p->localScale_.y};
  }
  return scale;
}

// A 100 by 50 node at (10, 20) with scale 2 and a centred pivot gives a 200 by 100 rect whose
// corner is (-90, -30).
Rect Node::WorldRect() const {
  const Vec3 position = WorldPosition();
  const Vec2 scale = WorldScale();
  const float width = size_.x * scale.x;
  const float height = size_.y * scale.y;
  return {position.x - pivot_.x * width, position.y - pivot_.y * height, width, height};
}

Vec2 Node::WorldToLocal(Vec2 world) const {
  const Vec3 position = WorldPosition();
  const Vec2 scale = WorldScale();
  return {scale.x != 0.0f ? (world.x - position.x) / scale.x : 0.0f,
          scale.y != 0.0f ? (world.y - position.y) / scale.y : 0.0f};
}

float Node::EffectiveAlpha() const {
  float alpha = 1.0f;
  for (const Node* node = this; node; node = node->parent_) alpha *= node->color_.a;
  return alpha;
}

// Awake comes last, when the component is linked and listed. Under an inactive node it is skipped
// and awoken_ stays false, which also keeps OnDestroy from being called.
void Node::Attach(std::unique_ptr<Component> component) {
  SceneRevision::Bump();
  component->node_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  if (!drawable_) drawable_ = raw->AsDrawable();
  if (!pointerHandler_) pointerHandler_ = dynamic_cast<IPointerHandler*>(raw);
  if (Behaviour* behaviour = raw->AsBehaviour(); behaviour && ActiveInHierarchy()) {
    // Awake runs inside AddComponent, as the object is made; an exception reaches the caller's guard.
    behaviour->awoken_ = true;
    behaviour->Awake();
  }
}

bool Node::RemoveComponent(Component* component) {
  SceneRevision::Bump();
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return false;
  // Taken off the list first, so lookups during OnDestroy no longer find it, yet kept alive until
  // this method returns.
  std::unique_ptr<Component> owned = std::move(*it);
  components_.erase(it);
  if (Behaviour* behaviour = owned->AsBehaviour(); behaviour && behaviour->awoken_) {
    Guarded("OnDestroy", name_, [&] { behaviour->OnDestroy(); });
  }
  if (drawable_ == component) drawable_ = nullptr;
  if (pointerHandler_ == dynamic_cast<IPointerHandler*>(component)) pointerHandler_ = nullptr;
  // Refills only the emptied shortcuts, from the first remaining component that fits; an
  // explicitly set handler that is another object stays.
  for (const auto& c : components_) {
    if (!drawable_) drawable_ = c->AsDrawable();
    if (!pointerHandler_) pointerHandler_ = dynamic_cast<IPointerHandler*>(c.get());
  }
  return true;
}

void Node::Destroy() {
  SceneRevision::Bump();
  if (!parent_ || destroyPending_) return;
  World* world = GetWorld();
  // Freeing a node mid-frame could pull it from under code still walking the tree, so it is only
  // marked and queued with the world.
  if (world && world->InFrame()) {
    destroyPending_ = true;
    world->DeferDestroy(*this);
    return;
  }
  // This object is gone after this line, so nothing may touch its members.
  parent_->TakeChild(this).reset();
}

World* Component::GetWorld() const { return node_ ? node_->GetWorld() : nullptr; }

}  // namespace platform
