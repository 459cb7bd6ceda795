/*
 * Builds the start-up screen in code and keeps it fitted to the canvas. Build creates the nodes,
 * sizes them through LayOut and then registers the loading text and the tip for localization. From
 * then on Update turns the spinner and calls LayOut again when the canvas size changes. The last
 * progress share is kept, so a new layout draws the bar at the same fill.
 */
#include "shell/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "services/localization/LocalizedText.h"
#include "shell/LoadingTips.h"

namespace shell {
namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

const Color kFelt = Color::FromHex(0x123a24);
const Color kBarBack = Color::FromHex(0x0b2416);
const Color kBarFill = Color::FromHex(0xe8c15a);
const Color kText = Color::FromHex(0xf2efe4);
constexpr float kTextSize = 60.0f;
constexpr const char* kLoadingText = "Loading ...";

// A ring of twelve dots fading round: it shows the turning at a glance.
platform::VectorSprite SpinnerSprite() {
  platform::VectorSprite sprite;
  sprite.size = {100, 100};
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * 3.14159265f / 6.0f;
    // Alpha climbs from 0.15 at dot 0 to 1.0 at dot 11, one dot every 30 degrees, which gives the
    // ring a faint tail and a bright head.
    const float alpha = 0.15f + 0.85f * static_cast<float>(i) / 11.0f;
    sprite.Add(platform::EllipseShape{{50 + 38 * std::cos(angle), 50 + 38 * std::sin(angle)},
                                      {8, 8},
                                      {kBarFill.WithAlpha(alpha), {}, {}, 0.0f}});
  }
  return sprite;
}

Node* Child(Node& parent, const char* name, Vec2 at, Vec2 size) {
  Node* node = parent.CreateChild(name);
  node->SetLocalPosition(at.x, at.y);
  node->SetSize(size);
  node->SetTouchable(false);
  return node;
}

platform::Text* Label(Node& parent, const char* name, Vec2 at, Vec2 size, float fontSize) {
  auto* text = Child(parent, name, at, size)->AddComponent<platform::Text>();
  text->SetFontSize(fontSize);
  text->SetColor(kText);
  text->SetAlignment(platform::HAlign::Center, platform::VAlign::Middle);
  text->SetWrap(true);
  return text;
}

}  // namespace

LoadingScreen& LoadingScreen::Build(Node& parent, platform::World& world) {
  // Registered once per world: a later Build finds the name and uses the sprite already there.
  if (!world.Sprites().Contains(kSpinnerSprite)) world.Sprites().Register(kSpinnerSprite, SpinnerSprite());
  Node* root = Child(parent, "LoadingScreen", {0, 0}, world.CanvasSize());
  root->AddComponent<platform::RoundedRect>(kFelt);
  auto& screen = *root->AddComponent<LoadingScreen>();

  Node* spinnerNode = Child(*root, "Spinner", {0, 0}, {260, 260});
  screen.spinner_ = spinnerNode->AddComponent<platform::Image>(kSpinnerSprite);
  // One text size for every line: each size is a font to open before the first frame.
  screen.loading_ = Label(*root, "LoadingText", {0, 0}, {0, 90}, kTextSize);
  screen.bar_ = Child(*root, "Bar", {0, 0}, {0, 36});
  screen.bar_->AddComponent<platform::RoundedRect>(kBarBack, 18);
  screen.fill_ = Child(*screen.bar_, "Fill", {0, 0}, {0, 36});
  // The pivot is on the left edge, so a change of width moves only the right end.
  screen.fill_->SetPivot({0.0f, 0.5f});
  screen.fill_->AddComponent<platform::RoundedRect>(kBarFill, 18);
  screen.tip_ = Label(*root, "Tip", {0, 0}, {0, 220}, kTextSize);
  screen.version_ = Label(*root, "Version", {0, 0}, {0, 90}, kTextSize);
  // LayOut dereferences the node pointers, so it must come after the last of them is set. It also
  // gives the labels and the bar, created with width 0, their real width.
  screen.LayOut(world.CanvasSize());
  services::localization::LocalizedText::FollowCodeTexts(*screen.loading_, {{"txtLoading", kLoadingText}});
  services::localization::LocalizedText::FollowCodeTexts(*screen.tip_, LoadingTips::Tagged());
  return screen;
}

// The screen follows the canvas: the window may turn while the game loads.
void LoadingScreen::LayOut(Vec2 canvas) {
  canvas_ = canvas;
  GetNode().SetSize(canvas);
  // A portrait column that fits either orientation.
  const float width = std::min(canvas.x, canvas.y * 9.0f / 16.0f) * 0.8f;
  // Sets position and width but keeps the height given in Build. The column is 486 wide on a 1920
  // by 1080 canvas (607.5 * 0.8) and 864 on 1080 by 1920.
  const auto place = [](Node& node, Vec2 at, float w) {
    node.SetLocalPosition(at.x, at.y);
    node.SetSize(w, node.Size().y);
  };
  place(spinner_->GetNode(), {0, canvas.y * 0.08f}, spinner_->GetNode().Size().x);
  place(loading_->GetNode(), {0, -canvas.y * 0.12f}, width);
  place(*bar_, {0, -canvas.y * 0.17f}, width);
  // Positions are relative to the bar, so minus half its width is its left end.
  place(*fill_, {-width / 2, 0}, width * share_);
  place(tip_->GetNode(), {0, -canvas.y * 0.27f}, width);
  place(version_->GetNode(), {0, -canvas.y * 0.44f}, width);
}

void LoadingScreen::ShowTip(const std::string& tip) { tip_->SetString(tip); }
void LoadingScreen::ShowVersion(const std::string& version) { version_->SetString(version); }

// An empty share changes nothing, so progress already shown stays. Values outside 0 to 1 are
// clamped: 1.2 fills the bar exactly.
void LoadingScreen::SetProgress(std::optional<float> share) {
  if (!share) return;
  loading_->SetString(kLoadingText);
  share_ = std::clamp(*share, 0.0f, 1.0f);
  fill_->SetSize(bar_->Size().x * share_, fill_->Size().y);
}

const std::string& LoadingScreen::Tip() const { return tip_->String(); }
float LoadingScreen::FilledWidth() const { return fill_->Size().x; }
float LoadingScreen::Rotation() const { return spinner_->Rotation(); }

void LoadingScreen::Update() {
  if (const platform::World* world = GetWorld(); world && world->CanvasSize() != canvas_) LayOut(world->CanvasSize());
  // fmod keeps the angle within one turn, so it does not grow and lose float precision. A 0.1
  // second frame adds -5 degrees: -358 becomes -363, which wraps to -3.
  spinner_->SetRotation(std::fmod(spinner_->Rotation() + kDegreesPerSecond * static_cast<float>(GetTime().deltaTime),
                                  360.0f));
}

}  // namespace shell
