#include "ui/windows/WinWindowsScreen.h"

#include <algorithm>
#include <cmath>

#include "control/stage/IStageHUD.h"
#include "platform/scene/Image.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/MotionSpeed.h"
#include "table/ITableSaveData.h"
#include "table/TableGeometry.h"
#include "ui/PopUpManager.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/UiSprites.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

constexpr float kLargeStar = 170.0f;
// Each star grows in this long at Normal motion speed, the next one this much later.
constexpr double kStarSeconds = 0.6;
constexpr double kStarStagger = 0.08;
constexpr float kClearOfStacks = 24.0f;

}  // namespace

float WinWindowsScreen::RoomBetweenSideStacks(platform::Vec2 canvas) {
  using table::TableGeometry;
  const TableGeometry::PileFrame piles = TableGeometry::Frame(false, canvas);
  const float inner = (TableGeometry::kLandscapeSideX - TableGeometry::kSizeCardLandSpace.x / 2 -
                       TableGeometry::kStackFramePad.x) * piles.zoom;
  return std::min(inner - piles.shift.x, inner + piles.shift.x) - kClearOfStacks;
}

void WinWindowsScreen::Awake() {
  if (started_ || !GetWorld()) return;
  started_ = true;
  PopUpManager* manager = PopUpManager::instance();
  if (manager && manager->services.tableSave) manager->services.tableSave->ClearAllDataCard(true);
  isAnimating = true;
  timer = 0.0f;
  if (manager && manager->services.hud) manager->services.hud->VisibleButtonComplete(false);
  PlayEffect();
  StartRoutine(CloseLater());
}

void WinWindowsScreen::Update() {
  // The timer just measures how long the effect has been shown; the closing waits in CloseLater
  // and does not read it.
  if (isAnimating) timer += static_cast<float>(GetTime().deltaTime);
}

platform::Routine WinWindowsScreen::CloseLater() {
  // Faster or slower with the player's motion speed; with motion off the window holds as long as
  // at Normal, as it is there to be read.
  const double scale = storage::ChosenMotionTimeScale();
  co_await platform::WaitForSeconds(kShowSeconds * (scale > 0.0 ? scale : 1.0));
  isAnimating = false;
  if (PopUpManager* manager = PopUpManager::instance()) manager->Close();
}

void WinWindowsScreen::PlayEffect() {
  if (!winEffect) return;
  platform::World& world = *GetWorld();
  winEffect->SetActive(true);
  // With motion off the stars stand at once.
  const double scale = storage::ChosenMotionTimeScale();
  if (scale <= 0.0) return;
  for (const auto& child : winEffect->Children()) {
    const platform::Vec2 target = child->LocalScale();
    child->SetLocalScale(0.05f);
    world.Tweens()
        .Scale(*child, target, kStarSeconds * scale, platform::Ease::OutBack)
        .SetDelay(kStarStagger * scale * child->GetSiblingIndex());
  }
}

void WinWindowsScreen::BuildTemplate(platform::Node& window) {
  // The view comes first, as the screen plays its effect when it wakes; a later view takes the
  // effect's place without playing it again.
  WindowLayout::Attach(window, [](platform::Node& w) {
    platform::Node* effect = BuildView(w);
    // During the first build the screen does not exist yet, so nothing is set here and the
    // constructor takes the effect instead.
    if (auto* screen = w.GetComponent<WinWindowsScreen>()) screen->winEffect = effect;
  });
  window.AddComponent<WinWindowsScreen>(window.FindChild("WinEffect"));
}

platform::Node* WinWindowsScreen::BuildView(platform::Node& window) {
  platform::World& world = *window.GetWorld();
  UiSprites::Ensure(world);
  // The landscape window's 1440 height holds a wider glow, ring and banner and a larger title.
  const bool landscape = world.GetOrientation() == platform::Orientation::Landscape;
  platform::Vec2 glow = landscape ? platform::Vec2{2300, 1300} : platform::Vec2{1500, 1500};
  platform::Vec2 ring = landscape ? platform::Vec2{900, 430} : platform::Vec2{520, 420};
  if (landscape) {
    // The landscape foundations stand in a stack at one side, the free cells at the other: the
    // shade and the stars stay between them, so the kings stay in sight.
    const float room = RoomBetweenSideStacks(world.CanvasSize());
    glow.x = std::min(glow.x, 2 * room);
    ring.x = std::min(ring.x, room - kLargeStar / 2);
  }
  const platform::Vec2 bannerSize = landscape ? platform::Vec2{1400, 340} : platform::Vec2{900, 300};
  const float centreY = landscape ? 100.0f : 140.0f;
  widgets::Rounded(&window, "Glow", {0, centreY - 60}, glow, platform::Color::Black().WithAlpha(0.35f),
                   std::min(glow.x, glow.y) / 2)
      ->SetTouchable(false);
  platform::Node* effect = widgets::Box(&window, "WinEffect", {0, 0}, glow - platform::Vec2{100, 100});
  effect->SetTouchable(false);
  // A ring of stars around the banner.
  for (int i = 0; i < 8; ++i) {
    const float angle = static_cast<float>(i) * 0.785398f;
    const float side = i % 2 == 0 ? kLargeStar : 120.0f;
    platform::Node* star = widgets::Box(effect, "Star" + std::to_string(i),
                                        {ring.x * std::cos(angle), centreY + ring.y * std::sin(angle)}, {side, side});
    star->AddComponent<platform::Image>(UiSprites::kStar);
    star->SetTouchable(false);
  }
  platform::Node* banner = widgets::Rounded(effect, "Banner", {0, centreY}, bannerSize, style::HeaderBottom(), 60);
  const float inner = bannerSize.x - 40;
  window_texts::Tag(widgets::Label(banner, "Title", "YOU WON!", {0, bannerSize.y * 0.1f}, {inner, bannerSize.y * 0.53f},
                                   {landscape ? 150.0f : 120.0f, style::Gold(), true}));
  window_texts::Tag(widgets::Label(banner, "Subtitle", "Every card is home", {0, -bannerSize.y * 0.27f}, {inner, 80},
                                   {landscape ? style::kBodySize + 8 : style::kBodySize, platform::Color::White()}));
  return effect;
}

}  // namespace ui
