#include "ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/world/World.h"
#include "table/CardItem.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HUDController.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/InputField.h"

namespace ui {
namespace {

// Rounding of sizes in canvas units, as the layout checks allow it.
constexpr float kSlack = 1.0f;

platform::Rect WindowOf(const platform::World& world) {
  const platform::Vec2 size = world.CanvasSize();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

void Collect(platform::Node& node, const platform::Rect& window, std::vector<platform::Node*>& out) {
  if (!node.ActiveInHierarchy() || node.IsDestroyPending()) return;
  if (FocusRing::IsControl(node, window)) out.push_back(&node);
  for (const auto& child : node.Children()) Collect(*child, window, out);
}

bool IsHudLayer(const std::vector<platform::Node*>& roots) {
  const HUDController* hud = HUDController::instance();
  return hud && !roots.empty() && roots.front() == &hud->GetNode();
}

// The control of the same name, under a parent of the same name if there is one; or nullptr.
platform::Node* TwinOf(const platform::Node& control, const std::vector<platform::Node*>& controls) {
  platform::Node* named = nullptr;
  for (platform::Node* other : controls) {
    if (other->Name() != control.Name()) continue;
    if (other->Parent() && control.Parent() && other->Parent()->Name() == control.Parent()->Name()) return other;
    if (!named) named = other;
  }
  return named;
}

bool IsFocusKey(platform::Key key) {
  using platform::Key;
  return key == Key::Tab || key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down ||
         key == Key::Enter || key == Key::Space;
}

}  // namespace

FocusRing::FocusRing() = default;

FocusRing::~FocusRing() { Unregister(); }

FocusRing* FocusRing::instance() { return LiveInstance::Instance(); }

bool FocusRing::IsControl(const platform::Node& node, const platform::Rect& window) {
  if (!node.ActiveInHierarchy() || node.EffectiveAlpha() <= 0.01f || node.Size().x <= 0.0f || node.Size().y <= 0.0f) {
    return false;
  }
  const bool control = (node.PointerHandler() && node.Touchable()) || node.GetComponent<InputField>() != nullptr;
  if (!control) return false;
  // A layer over the whole window (a backdrop, a tap catcher) is no control; cards are the
  // table's, played by their own keys.
  const platform::Rect r = node.WorldRect();
  const bool coversWindow = r.width >= window.width - kSlack && r.height >= window.height - kSlack;
  return !coversWindow && node.GetComponent<table::CardItem>() == nullptr;
}

std::vector<platform::Node*> FocusRing::Controls(const platform::World& world,
                                                 const std::vector<platform::Node*>& roots) {
  const platform::Rect window = WindowOf(world);
  std::vector<platform::Node*> controls;
  for (platform::Node* root : roots) {
    if (root) Collect(*root, window, controls);
  }
  std::stable_partition(controls.begin(), controls.end(),
                        [](const platform::Node* node) { return node->Tag() != kLastTag; });
  return controls;
}

std::vector<platform::Node*> FocusRing::FacedLayer() {
  if (const PopUpManager* manager = PopUpManager::instance(); manager && manager->animator) {
    const PopUpData* front = manager->animator->Front();
    if (front && !front->alive.expired() && !front->obj->IsDestroyPending()) return {front->obj};
  }
  if (HUDController* hud = HUDController::instance()) return hud->KeyboardLayer();
  return {};
}

void FocusRing::Awake() {
  if (listening_ || !GetWorld()) return;
  listening_ = true;
  presses_ = GetWorld()->Events().PressCount();
  GetWorld()->Events().AddKeyFilter(*this, [this](const platform::KeyEvent& e) { return OnKey(e); });
  ring_ = GetNode().CreateChild("FocusRing");
  ring_->SetTouchable(false);
  auto* dark = ring_->AddComponent<platform::RoundedRect>(platform::Color::Clear(), 24.0f);
  dark->SetOutline(platform::RoundedRect::Outline{platform::Color::FromHex(kDarkColor), kDarkWidth});
  light_ = ring_->CreateChild("Light");
  light_->SetTouchable(false);
  auto* light = light_->AddComponent<platform::RoundedRect>(platform::Color::Clear(), 24.0f - kLightInset);
  light->SetOutline(platform::RoundedRect::Outline{platform::Color::FromHex(kLightColor), kLightWidth});
  ring_->SetActive(false);
}

void FocusRing::Update() {
  if (!GetWorld()) return;
  const int presses = GetWorld()->Events().PressCount();
  if (presses != presses_) {
    // The pointer is in use: the ring steps aside until the keys walk again.
    presses_ = presses;
    shown_ = false;
    FollowPress(GetWorld()->Events().LastPressed());
  }
  // A hidden ring follows the layers when a key next asks: a frame of a pointer player walks
  // no controls.
  if (shown_) Sync();
  Place();
}

std::vector<platform::Node*> FocusRing::Sync() {
  std::erase_if(layers_, [](const Remembered& r) { return r.layerAlive.expired(); });
  const std::vector<platform::Node*> roots = FacedLayer();
  if (roots.empty() || !roots.front() || !GetWorld()) return {};
  platform::Node* layer = roots.front();
  const auto found = std::find_if(layers_.begin(), layers_.end(), [layer](const Remembered& r) { return r.layer == layer; });
  if (found != layers_.end()) {
    // Back to a layer under the ones that closed.
    layers_.erase(found + 1, layers_.end());
  } else {
    layers_.push_back({roots, layer, layer->Watcher(), nullptr, {}});
  }
  std::vector<platform::Node*> controls = Controls(*GetWorld(), roots);
  Remembered& top = layers_.back();
  const bool alive = top.focus && !top.focusAlive.expired();
  const auto at = alive ? std::find(controls.begin(), controls.end(), top.focus) : controls.end();
  if (top.moved && at != controls.end()) {
    top.index = static_cast<std::size_t>(at - controls.begin());
    return controls;
  }
  if (!top.moved || controls.empty()) {
    SetFocus(controls.empty() ? nullptr : controls.front(), false);
    return controls;
  }
  // A layer laid out twice (portrait and landscape) shows the other one when the window turns:
  // the focus goes to the same control there. A control that went (a notice that left) hands it
  // to the one that takes its place.
  platform::Node* twin = alive ? TwinOf(*top.focus, controls) : nullptr;
  SetFocus(twin ? twin : controls[std::min(top.index, controls.size() - 1)], true);
  return controls;
}

void FocusRing::SetFocus(platform::Node* node, bool moved) {
  if (layers_.empty()) return;
  layers_.back().moved = moved;
  layers_.back().focus = node;
  layers_.back().focusAlive = node ? node->Watcher() : platform::Lifetime::Watch{};
}

void FocusRing::FollowPress(platform::Node* pressed) {
  std::erase_if(layers_, [](const Remembered& r) { return r.layerAlive.expired(); });
  if (!pressed) return;
  const auto holds = [pressed](const Remembered& r) {
    return std::any_of(r.roots.begin(), r.roots.end(), [pressed](const platform::Node* root) {
      return root && (root == pressed || root->IsAncestorOf(*pressed));
    });
  };
  auto found = std::find_if(layers_.begin(), layers_.end(), holds);
  if (found == layers_.end()) {
    // The pointer went through layers while the ring was hidden: the one faced now may be it.
    Sync();
    found = std::find_if(layers_.begin(), layers_.end(), holds);
    if (found == layers_.end()) return;
  }
  // The press was in this layer, so whatever stood over it had closed; a window the press opened
  // comes on top at the next look.
  layers_.erase(found + 1, layers_.end());
  if (GetWorld()) {
    const std::vector<platform::Node*> controls = Controls(*GetWorld(), layers_.back().roots);
    if (std::find(controls.begin(), controls.end(), pressed) != controls.end()) SetFocus(pressed, true);
  }
  Sync();
}

platform::Node* FocusRing::Focused() {
  Sync();
  return layers_.empty() ? nullptr : layers_.back().focus;
}

void FocusRing::Step(const std::vector<platform::Node*>& controls, int by) {
  const auto at = std::find(controls.begin(), controls.end(), layers_.back().focus);
  const int count = static_cast<int>(controls.size());
  const int from = at == controls.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - controls.begin());
  SetFocus(controls[static_cast<std::size_t>(((from + by) % count + count) % count)], true);
}

void FocusRing::Toward(const std::vector<platform::Node*>& controls, platform::Vec2 direction) {
  const platform::Node* focus = layers_.back().focus;
  if (!focus) return;
  const platform::Vec2 from = focus->WorldRect().Center();
  platform::Node* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (platform::Node* control : controls) {
    if (control == focus) continue;
    const platform::Vec2 to = control->WorldRect().Center() - from;
    const float along = to.x * direction.x + to.y * direction.y;
    const float across = std::abs(to.x * direction.y - to.y * direction.x);
    // Only what lies that way, within a cone: the next day of a row, not the week below.
    if (along <= kSlack || across > 2.0f * along) continue;
    const float score = along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = control;
    }
  }
  if (best) SetFocus(best, true);
}

bool FocusRing::OnKey(const platform::KeyEvent& event) {
  using platform::Key;
  if (!GetWorld()) return false;
  const std::vector<platform::Node*> controls = Sync();
  const bool hud = IsHudLayer(FacedLayer());
  if (event.ctrl || event.alt || !IsFocusKey(event.key)) {
    // A key of the table's own play hands the keyboard back to the table.
    if (hud && event.key != Key::Escape) {
      shown_ = false;
      Place();
    }
    return false;
  }
  if (controls.empty() || layers_.empty()) return false;
  platform::Node* focus = layers_.back().focus;
  // A control with keys of its own (a list's rows, a replay's steps) has them first.
  if ((hud && HUDController::instance() && HUDController::instance()->TakesKey(event)) ||
      (shown_ && focus && ScrollList::TakesKey(*focus, event))) {
    return false;
  }
  if (event.key == Key::Enter || event.key == Key::Space) {
    // A text field in focus takes its own Enter (and Space, when it types one).
    if (!shown_ || !focus || focus->GetComponent<InputField>()) return false;
    GetWorld()->Events().Activate(*focus);
    Sync();
    Place();
    return true;
  }
  if (!shown_) {
    // The first key shows where the focus is before it moves.
    shown_ = true;
  } else if (event.key == Key::Tab) {
    Step(controls, event.shift ? -1 : 1);
  } else {
    const platform::Vec2 direction = event.key == Key::Left    ? platform::Vec2{-1, 0}
                                     : event.key == Key::Right ? platform::Vec2{1, 0}
                                     : event.key == Key::Up    ? platform::Vec2{0, 1}
                                                               : platform::Vec2{0, -1};
    Toward(controls, direction);
  }
  Place();
  return true;
}

void FocusRing::Place() {
  if (!ring_ || !GetWorld()) return;
  platform::Node* focus = layers_.empty() ? nullptr : layers_.back().focus;
  const bool draw = shown_ && focus && !layers_.back().focusAlive.expired();
  ring_->SetActive(draw);
  if (!draw) return;
  if (ring_->Parent() && ring_->Parent()->Children().back().get() != ring_) ring_->SetAsLastSibling();
  // Kept on screen whole: a control at the window's edge gets its ring pressed inside.
  const platform::Rect window = WindowOf(*GetWorld());
  const platform::Rect r = focus->WorldRect();
  const float left = std::max(r.Left() - kMargin, window.Left());
  const float right = std::min(r.Right() + kMargin, window.Right());
  const float bottom = std::max(r.Bottom() - kMargin, window.Bottom());
  const float top = std::min(r.Top() + kMargin, window.Top());
  const platform::Vec2 center{(left + right) / 2, (bottom + top) / 2};
  const platform::Node* parent = ring_->Parent();
  const platform::Vec2 scale = parent ? parent->WorldScale() : platform::Vec2{1, 1};
  const platform::Vec2 local = parent ? parent->WorldToLocal(center) : center;
  ring_->SetLocalPosition(local.x, local.y);
  const platform::Vec2 size{std::max(0.0f, right - left) / scale.x, std::max(0.0f, top - bottom) / scale.y};
  ring_->SetSize(size);
  light_->SetSize({std::max(0.0f, size.x - 2 * kLightInset), std::max(0.0f, size.y - 2 * kLightInset)});
}

}  // namespace ui
