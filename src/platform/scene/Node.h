#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneRevision.h"

namespace platform {

class Drawable;
class IPointerHandler;
class World;

// One element of the scene tree. Positions are canvas units with y pointing up; a node's local
// position is the offset of its pivot from its parent's pivot, scaled by the parent's world scale.
// Nodes own their children and components: destroying a node destroys its whole subtree.
class Node : public Lifetime {
 public:
  explicit Node(std::string name = {});
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // A label shared by objects of one kind, so a component can find its kin anywhere in the tree.
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // ---- tree ----
  Node* Parent() const { return parent_; }
  // The world whose root this node hangs under, or nullptr.
  World* GetWorld() const;
  // Appends a child (last sibling, drawn on top) and returns it.
  Node* AddChild(std::unique_ptr<Node> child);
  Node* CreateChild(std::string name);
  // Takes this node out of its parent and hands over ownership.
  std::unique_ptr<Node> Detach();
  // Moves this node under another parent as its last child. With keepWorldPosition the world
  // position and scale stay as they are; otherwise the local values are kept. The node must
  // already have a parent (the parent owns it); a parentless node joins a tree with AddChild.
  // Throws std::invalid_argument for a null parent or one inside this node's own subtree.
  void SetParent(Node* parent, bool keepWorldPosition = true);
  bool IsAncestorOf(const Node& other) const;

  std::size_t ChildCount() const { return children_.size(); }
  Node* Child(std::size_t index) const { return children_[index].get(); }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  // Direct child with this name, or nullptr.
  Node* FindChild(std::string_view name) const;
  // A path of child names separated by '/', e.g. "Panel/Button/Label"; nullptr when a step is missing.
  Node* Find(std::string_view path) const;
  // First node of this name in the subtree (depth first, this node excluded), or nullptr.
  Node* FindDescendant(std::string_view name) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // ---- active ----
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active) { SceneRevision::Set(active_, active); }

  // ---- transform ----
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { SceneRevision::Set(localPosition_, position); }
  void SetLocalPosition(float x, float y) { SceneRevision::Set(localPosition_, Vec3{x, y, localPosition_.z}); }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale) { SceneRevision::Set(localScale_, scale); }
  void SetLocalScale(float uniform) { SceneRevision::Set(localScale_, Vec2{uniform, uniform}); }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { SceneRevision::Set(size_, size); }
  void SetSize(float width, float height) { SceneRevision::Set(size_, Vec2{width, height}); }
  // Where the node's position sits inside its rect: (0, 0) bottom-left, (1, 1) top-right.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { SceneRevision::Set(pivot_, pivot); }

  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Vec2 WorldScale() const;
  // The node's rect in canvas space, for hit tests and drawing.
  Rect WorldRect() const;
  // A point in canvas space expressed relative to this node's pivot, in its local units.
  Vec2 WorldToLocal(Vec2 world) const;

  // ---- look ----
  Color GetColor() const { return color_; }
  void SetColor(Color color) { SceneRevision::Set(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SceneRevision::Set(color_.a, alpha); }
  // The product of the alphas from the root down to this node.
  float EffectiveAlpha() const;

  // Whether pointers hit this node (like a raycast target). Only nodes that draw something or
  // carry a pointer handler are hit at all.
  bool Touchable() const { return touchable_; }
  void SetTouchable(bool touchable) { touchable_ = touchable; }

  // ---- components ----
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* found = dynamic_cast<T*>(c.get())) return found;
    }
    return nullptr;
  }
  // Destroys one component now (OnDestroy first for a behaviour). Returns false when it isn't ours.
  bool RemoveComponent(Component* component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The first drawable component, or nullptr.
  Drawable* GetDrawable() const { return drawable_; }

  // The pointer handler of this node: set explicitly, or else the first component that
  // implements IPointerHandler. An explicit handler must outlive the node or be cleared.
  IPointerHandler* PointerHandler() const { return pointerHandler_; }
  void SetPointerHandler(IPointerHandler* handler) { pointerHandler_ = handler; }

  // Destroys this node and its subtree. Inside a frame or an event delivery of its world the
  // destruction waits for the end of it (the node counts as gone from then on); otherwise it
  // happens at once. A node without a parent cannot destroy itself (its owner holds it).
  void Destroy();
  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> TakeChild(Node* child);

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  World* world_ = nullptr;  // set on the world's root only
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Drawable* drawable_ = nullptr;
  IPointerHandler* pointerHandler_ = nullptr;

  Vec3 localPosition_{};
  Vec2 localScale_{1.0f, 1.0f};
  Vec2 size_{};
  Vec2 pivot_{0.5f, 0.5f};
  Color color_ = Color::White();
  bool active_ = true;
  bool touchable_ = true;
  bool destroyPending_ = false;
};

}  // namespace platform
