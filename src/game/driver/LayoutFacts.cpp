/*
 * Inspects the interface as it is laid out at this moment and returns one line of text per
 * finding, so an empty list means nothing was found. Check picks the layers a player can reach
 * now, a recursive scan sorts their visible nodes into controls, texts and drawn nodes, and
 * CheckLayers compares the rectangles with the window and with each other. TextCollisions is a
 * separate path that needs the measured text lines from its caller. Nothing here changes the
 * scene, and the node pointers are borrowed, so they hold only while the tree stays as it is.
 */
#include "game/driver/LayoutFacts.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "game/GameApp.h"
#include "game/GameShell.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "table/CardItem.h"
#include "ui/FocusRing.h"
#include "ui/PopUpManager.h"

namespace game {
namespace {

// Rounding of sizes and positions in canvas units: edges that meet are not an overlap.
constexpr float kSlack = 1.0f;

// An active node still counts as hidden when it is almost transparent or has no area.
bool Shown(const platform::Node& node) {
  return node.ActiveInHierarchy() && node.EffectiveAlpha() > 0.01f && node.Size().x > 0.0f && node.Size().y > 0.0f;
}

std::string Describe(const platform::Rect& r) {
  std::ostringstream out;
  out << "[" << r.Left() << ", " << r.Bottom() << " .. " << r.Right() << ", " << r.Top() << "]";
  return out.str();
}

// The lists may share nodes: a text is usually in drawn as well, and a button with a picture of
// its own is in both controls and drawn.
struct Scan {
  std::vector<const platform::Node*> controls;
  std::vector<const platform::Node*> texts;
  std::vector<const platform::Node*> drawn;
};

// An inactive node ends the descent, but one that is merely transparent or without size is just
// not listed itself. Its children are still visited, because an empty container can hold visible
// ones.
void Collect(const platform::Node& node, const platform::Rect& window, Scan& scan) {
  if (!node.ActiveInHierarchy()) return;
  if (Shown(node)) {
    const platform::Rect r = node.WorldRect();
    // A layer that covers the whole window (a backdrop, a tap catcher) is not a control; cards
    // lie on each other by design and are checked as the table's.
    const bool coversWindow = r.width >= window.width - kSlack && r.height >= window.height - kSlack;
    const bool card = node.GetComponent<table::CardItem>() != nullptr;
    if (ui::FocusRing::IsControl(node, window)) scan.controls.push_back(&node);
    if (node.GetDrawable() && !coversWindow && !card) scan.drawn.push_back(&node);
    // The cast gives nullptr for a node without a drawable as well as for other kinds, so the one
    // test covers both. Empty strings are left out, as they put nothing on screen.
    const auto* text = dynamic_cast<const platform::Text*>(node.GetDrawable());
    if (text && !text->String().empty()) scan.texts.push_back(&node);
  }
  for (const auto& child : node.Children()) Collect(*child, window, scan);
}

// Every node under a root in painting order: depth first, children in sibling order.
void PaintOrder(const platform::Node& node, std::unordered_map<const platform::Node*, std::size_t>& order) {
  // The number is the count of nodes already entered, so the root gets 0, its first child 1, that
  // child's first child 2, and so on. A higher number is painted later and lies on top.
  order.emplace(&node, order.size());
  for (const auto& child : node.Children()) PaintOrder(*child, order);
}

// The node must have a drawable and it must be a Text; the cast does not check this.
const std::string& StringOf(const platform::Node& node) {
  return static_cast<const platform::Text&>(*node.GetDrawable()).String();
}

// Null roots are skipped, so callers can pass lookups that found nothing.
Scan ScanLayers(const platform::World& world, const std::vector<const platform::Node*>& roots) {
  const platform::Rect window = LayoutFacts::Window(world);
  Scan scan;
  for (const platform::Node* root : roots) {
    if (root) Collect(*root, window, scan);
  }
  return scan;
}

}  // namespace

// The canvas origin is the centre of the window: a canvas of 1920 by 1080 runs from -960 to 960
// and from -540 to 540.
platform::Rect LayoutFacts::Window(const platform::World& world) {
  const platform::Vec2 size = world.CanvasSize();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

// Lets inner stick out by up to one unit on a side, so a left edge at -960.8 still passes against
// -960.
bool LayoutFacts::Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.Left() >= outer.Left() - kSlack && inner.Right() <= outer.Right() + kSlack &&
         inner.Bottom() >= outer.Bottom() - kSlack && inner.Top() <= outer.Top() + kSlack;
}

// The rectangles must share more than one unit both across and down. If a ends at 100 and b starts
// at 99.5, they only touch.
bool LayoutFacts::Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.Left() < b.Right() - kSlack && b.Left() < a.Right() - kSlack && a.Bottom() < b.Top() - kSlack &&
         b.Bottom() < a.Top() - kSlack;
}

std::vector<const platform::Node*> LayoutFacts::Controls(const platform::World& world,
                                                         const std::vector<const platform::Node*>& roots) {
  return ScanLayers(world, roots).controls;
}

std::vector<const platform::Node*> LayoutFacts::Drawn(const platform::World& world,
                                                      const std::vector<const platform::Node*>& roots) {
  return ScanLayers(world, roots).drawn;
}

// Uses the lines as drawn, not the node's rectangle, which may be much larger than its words.
// Nodes in drawn must carry a Text, since StringOf relies on it.
std::vector<std::string> LayoutFacts::TextCollisions(const platform::World& world, const platform::Node& layer,
                                                     const std::vector<DrawnText>& drawn) {
  std::unordered_map<const platform::Node*, std::size_t> order;
  PaintOrder(layer, order);
  const Scan scan = ScanLayers(world, {&layer});
  std::vector<const platform::Node*> others = scan.drawn;
  // A control may have no drawable of its own, so controls are added to the drawn nodes. The
  // search keeps one that is in both lists from being reported twice.
  for (const platform::Node* control : scan.controls) {
    if (std::find(others.begin(), others.end(), control) == others.end()) others.push_back(control);
  }
  std::vector<DrawnText> texts;
  for (const DrawnText& text : drawn) {
    // Entries from other layers have no place in the paint order and are dropped here, so the
    // later lookups with at() find their nodes.
    if (text.node && order.count(text.node) && text.lines.width > 0.0f) texts.push_back(text);
  }
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const platform::Node& node = *texts[i].node;
    const platform::Rect& lines = texts[i].lines;
    // Finds the nearest ancestor in this layer that draws something and holds the lines
    // completely. Whatever was painted before that plate lies beneath it and can't disturb the
    // text. With the plate at 5, a node at 3 is ignored and one at 7 is compared; without a plate
    // the value stays 0 and rules nothing out.
    std::size_t plate = 0;
    for (const platform::Node* up = node.Parent(); up && order.count(up); up = up->Parent()) {
      if (up->GetDrawable() && Inside(lines, up->WorldRect())) {
        plate = order.at(up);
        break;
      }
    }
    for (const platform::Node* other : others) {
      if (other == &node || other->IsAncestorOf(node) || order.at(other) < plate) continue;
      // Pairs of texts are left to the loop below, which compares their drawn lines.
      if (dynamic_cast<const platform::Text*>(other->GetDrawable())) continue;
      const platform::Rect r = other->WorldRect();
      // A text wholly inside the other node is taken to lie on it, as a label does on its button;
      // only one that crosses an edge is reported.
      if (Overlap(lines, r) && !Inside(lines, r)) {
        faults.push_back("text runs into " + PathOf(*other) + " " + Describe(r) + ": " + PathOf(node) + " \"" +
                         StringOf(node) + "\" " + Describe(lines));
      }
    }
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const platform::Node& next = *texts[j].node;
      // Siblings with the same string are taken as one text drawn twice, so their overlap is
      // accepted.
      if (node.Parent() == next.Parent() && StringOf(node) == StringOf(next)) continue;
      if (Overlap(lines, texts[j].lines)) {
        faults.push_back("texts drawn on each other: " + PathOf(node) + " \"" + StringOf(node) + "\" " +
                         Describe(lines) + " and " + PathOf(next) + " \"" + StringOf(next) + "\" " +
                         Describe(texts[j].lines));
      }
    }
  }
  return faults;
}

std::string LayoutFacts::PathOf(const platform::Node& node) {
  std::string path = node.Name();
  // Stops before the topmost node, which is left out of the path: Play in Bar in HUD under the
  // root gives "HUD/Bar/Play".
  for (const platform::Node* p = node.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// Findings come in a fixed order: controls outside the window, pairs of controls that overlap,
// then the place and size of the texts. Text is placed by its node's whole rectangle here.
std::vector<std::string> LayoutFacts::CheckLayers(const platform::World& world,
                                                  const std::vector<const platform::Node*>& roots) {
  const platform::Rect window = Window(world);
  const Scan scan = ScanLayers(world, roots);
  std::vector<std::string> faults;
  for (const platform::Node* control : scan.controls) {
    const platform::Rect r = control->WorldRect();
    if (!Inside(r, window)) faults.push_back("control outside the window: " + PathOf(*control) + " " + Describe(r));
  }
  for (std::size_t i = 0; i < scan.controls.size(); ++i) {
    for (std::size_t j = i + 1; j < scan.controls.size(); ++j) {
      const platform::Node& a = *scan.controls[i];
      const platform::Node& b = *scan.controls[j];
      // A control inside another overlaps it by nature, so such pairs are passed over.
      if (a.IsAncestorOf(b) || b.IsAncestorOf(a)) continue;
      if (Overlap(a.WorldRect(), b.WorldRect())) {
        faults.push_back("controls overlap: " + PathOf(a) + " " + Describe(a.WorldRect()) + " and " + PathOf(b) +
                         " " + Describe(b.WorldRect()));
      }
    }
  }
  const float scale = world.CanvasScale();
  for (const platform::Node* node : scan.texts) {
    const platform::Rect r = node->WorldRect();
    const auto& text = static_cast<const platform::Text&>(*node->GetDrawable());
    if (!Inside(r, window)) faults.push_back("text outside the window: " + PathOf(*node) + " " + Describe(r));
    // Font size goes through the node's scale and then the canvas scale to reach screen pixels:
    // size 20 at scale 0.5 on a canvas scaled by 1.5 gives 15.
    const float pixels = text.FontSize() * node->WorldScale().y * scale;
    if (pixels < kMinTextPixels) {
      std::ostringstream out;
      out << "text too small to read: " << PathOf(*node) << " \"" << text.String() << "\" at " << pixels << " px";
      faults.push_back(out.str());
    }
  }
  return faults;
}

// The first layer that covers the rest wins: the loading screen, then the top window, then the HUD
// with its overlay. The HUD lookups may give nullptr, which the scan skips.
std::vector<const platform::Node*> LayoutFacts::ReachableLayers(const GameApp& app) {
  const platform::Node& root = app.World().Root();
  // The loading screen stands over everything while it is up.
  if (const platform::Node* loading = root.FindChild(GameShell::kPreloadScene); loading && loading->ActiveSelf()) {
    return {loading};
  }
  const ui::PopUpManager& popUps = app.PopUps();
  if (popUps.holder) {
    // The last window on the stack is drawn on top and takes the pointer.
    const auto& windows = popUps.holder->Children();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      // A closed window can still be among the children until it is destroyed; skipping it lets
      // the window below, or the HUD, be the one checked.
      if ((*it)->ActiveSelf() && !(*it)->IsDestroyPending()) return {it->get()};
    }
  }
  return {root.FindChild("HUD"), root.FindChild("HUDOverlay")};
}

// Text collisions are not part of this check, because they need the drawn lines that only a caller
// of TextCollisions supplies.
std::vector<std::string> LayoutFacts::Check(const GameApp& app) {
  return CheckLayers(app.World(), ReachableLayers(app));
}

}  // namespace game
