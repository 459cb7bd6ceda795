/*
 * Checks the components that fit a layout to an upright or sideways screen: canvases, scalers,
 * toggles, reference resolutions and safe areas. Most tests start a handler, build nodes under the
 * world's root, set a component's fields and run a short frame in which it first acts. A turn then
 * goes through the handler, which tells the components that listen. Others set the screen size
 * alone, as their components work from its shape. Fields must be filled in before that first
 * frame, since the component reads them there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "platform/scene/LayoutElement.h"
#include "services/orientation/AdjustRectTransformForSafeArea.h"
#include "services/orientation/CanvasSmartOrientation.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "services/orientation/LayoutResolution.h"
#include "services/orientation/OrientationLayoutScaler.h"
#include "services/orientation/QuickOrientationToggle.h"
#include "services/orientation/QuickScaler.h"
#include "services/orientation/ResolutionTablet.h"
#include "services/orientation/ScreenSafeHelper.h"
#include "services/orientation/SmartOrientationSimple.h"

namespace services::orientation {
namespace {

using platform::DeviceOrientation;
using platform::Node;
using platform::OrientationOption;

// A world whose handler follows a device the test turns; the handler applies a change within a
// second of the last one.
class LayoutHelpersTest : public ::testing::Test {
 protected:
  // Sets just the two hooks that describe the device; those for tweens, scene and card spacing
  // stay empty. Calling it again sets up the same handler anew, as the scaler test does to go from
  // tablet to phone.
  void StartHandler(bool tablet = true) {
    handler = &DeviceOrientationHandler::instance(world);
    DeviceOrientationHandler::Hooks hooks;
    hooks.option = [this] { return option; };
    hooks.deviceOrientation = [this] { return device; };
    handler->Setup(tablet, std::move(hooks));
  }
  // Turns the device and lets the handler apply it.
  void Turn(DeviceOrientation to) {
    device = to;
    // Longer than the handler's one second between applications, so the turn is applied however
    // recent the last one was. Components added just before also get their first frames here.
    world.Advance(1.1);
  }
  // Makes a new node on each call, even for a name already used, so the rounds of a loop do not
  // share nodes.
  Node* Child(const std::string& name) { return world.Root().CreateChild(name); }

  platform::World world;
  DeviceOrientationHandler* handler = nullptr;
  OrientationOption option = OrientationOption::Auto;
  DeviceOrientation device = DeviceOrientation::Portrait;
};

// ---- canvases

struct MatchingCase {
  LandscapeMatchingMode mode;
  bool vertical;
  // 0 matches the width, 1 the height.
  float weight;
};

TEST_F(LayoutHelpersTest, TheCanvasMatchingWeightFollowsTheModeAndTheFlag) {
  StartHandler();
  // Upright, the weight is 0 in each mode. On its side, WIDTH keeps 0, while HEIGHT and
  // AS_PORTRAIT both give 1.
  const MatchingCase cases[] = {
      {LandscapeMatchingMode::WIDTH, true, 0.0f},       {LandscapeMatchingMode::HEIGHT, true, 0.0f},
      {LandscapeMatchingMode::AS_PORTRAIT, true, 0.0f}, {LandscapeMatchingMode::WIDTH, false, 0.0f},
      {LandscapeMatchingMode::HEIGHT, false, 1.0f},     {LandscapeMatchingMode::AS_PORTRAIT, false, 1.0f},
  };
  for (const MatchingCase& c : cases) {
    Turn(c.vertical ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft);
    auto* canvas = Child("Canvas")->AddComponent<CanvasSmartOrientation>();
    canvas->landscapeMatching = c.mode;
    // Neither of the expected results, so a canvas that leaves the weight alone fails in each
    // case.
    canvas->matchWidthOrHeight = 0.5f;
    world.RunFrame(0.01);
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, c.weight)
        << "mode " << static_cast<int>(c.mode) << (c.vertical ? " upright" : " on its side");
  }
}

TEST_F(LayoutHelpersTest, TheCanvasShowsTheObjectsOfTheOrientationOnEveryTurn) {
  StartHandler();
  Node* upright = Child("Upright");
  Node* side = Child("Side");
  auto* canvas = Child("Canvas")->AddComponent<CanvasSmartOrientation>();
  canvas->portraitOnlyObjects = {upright};
  // The null entry stands for an empty slot in the list, which the canvas has to skip both at the
  // start and on a turn.
  canvas->landscapeOnlyObjects = {side, nullptr};
  world.RunFrame(0.01);
  EXPECT_TRUE(upright->ActiveSelf());
  EXPECT_FALSE(side->ActiveSelf());
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_FALSE(upright->ActiveSelf());
  EXPECT_TRUE(side->ActiveSelf());
  // Refresh reads the handler's flag again.
  side->SetActive(false);
  // The orientation has not changed since the last turn, so no announcement would switch the
  // object back on; it takes this call.
  canvas->Refresh();
  EXPECT_TRUE(side->ActiveSelf());
}

TEST_F(LayoutHelpersTest, ACanvasThatIsGoneIsToldNothing) {
  StartHandler();
  Node* upright = Child("Upright");
  Node* canvasNode = Child("Canvas");
  auto* canvas = canvasNode->AddComponent<CanvasSmartOrientation>();
  canvas->portraitOnlyObjects = {upright};
  world.RunFrame(0.01);
  canvasNode->Destroy();
  // Gives the world a frame to finish the destruction before the turn. A listener left behind
  // would switch `upright` off on the turn to landscape.
  world.RunFrame(0.01);
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_TRUE(upright->ActiveSelf()) << "a destroyed canvas still switched the object";
}

TEST_F(LayoutHelpersTest, TheSimpleCanvasMatchesTheWidthOnlyUpright) {
  StartHandler();
  auto* canvas = Child("Canvas")->AddComponent<SmartOrientationSimple>();
  // With this mode the canvas of the table above keeps weight 0 on its side, so the 1 expected
  // below can come only from the simple kind.
  canvas->landscapeMatching = LandscapeMatchingMode::WIDTH;
  world.RunFrame(0.01);
  EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 0.0f);
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 1.0f) << "the kind overrides the WIDTH mode";
}

TEST_F(LayoutHelpersTest, TheCanvasKnowsTheScreensShape) {
  world.SetScreenSize(1920, 1080);
  auto* canvas = Child("Canvas")->AddComponent<CanvasSmartOrientation>();
  EXPECT_EQ(canvas->width(), 1920);
  EXPECT_EQ(canvas->height(), 1080);
  // Height over width, here 0.5625. No frame has run and no handler exists, so the values come
  // straight from the world's screen.
  EXPECT_FLOAT_EQ(canvas->aspectRatio(), 1080.0f / 1920.0f);
}

// ---- scalers and toggles

TEST_F(LayoutHelpersTest, QuickScalerTakesTheScaleOfTheOrientationAndTheDevice) {
  for (const bool tablet : {true, false}) {
    // The second round sets the same handler up as a phone. The tablet round's scaler is still in
    // the world, but it was disabled and has its own target.
    StartHandler(tablet);
    Node* target = Child("Target");
    auto* scaler = Child("Scaler")->AddComponent<QuickScaler>();
    scaler->trans = target;
    scaler->portraitScale = 0.8f;
    scaler->portraitScaleIpad = 0.6f;
    scaler->landscaleScale = 1.2f;
    // The device is upright already, so this is no turn; it gives the new scaler time to apply its
    // first scale.
    Turn(DeviceOrientation::Portrait);
    EXPECT_FLOAT_EQ(target->LocalScale().x, tablet ? 0.6f : 0.8f) << (tablet ? "tablet" : "phone");
    if (!tablet) continue;  // a phone never turns
    Turn(DeviceOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(target->LocalScale().x, 1.2f);
    scaler->SetEnabled(false);
    Turn(DeviceOrientation::Portrait);
    // An enabled scaler would be back at the tablet's 0.6 by now.
    EXPECT_FLOAT_EQ(target->LocalScale().x, 1.2f) << "a disabled scaler follows no turn";
  }
}

TEST_F(LayoutHelpersTest, QuickScalerPrefersTheRectAndNeedsATarget) {
  StartHandler();
  Node* rect = Child("Rect");
  Node* trans = Child("Trans");
  auto* scaler = Child("Scaler")->AddComponent<QuickScaler>();
  scaler->rect = rect;
  scaler->trans = trans;
  scaler->portraitScaleIpad = 0.5f;
  // Has neither a rect nor a trans, and goes through its first frame along with the other one.
  auto* idle = Child("Idle")->AddComponent<QuickScaler>();
  world.RunFrame(0.01);
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 0.5f);
  // Still the untouched scale: with both targets set, the rect takes the 0.5 and the other is left
  // alone.
  EXPECT_FLOAT_EQ(trans->LocalScale().x, 1.0f);
  idle->Apply(true);  // nothing to scale: nothing happens
}

TEST_F(LayoutHelpersTest, QuickOrientationToggleShowsTheWantedOrientationsObject) {
  struct Case {
    OrientationOption option;
    DeviceOrientation device;
    bool upright;
  };
  // A fixed option wins over the device, as in the last two rows; with Auto the device decides.
  const Case cases[] = {{OrientationOption::Auto, DeviceOrientation::Portrait, true},
                        {OrientationOption::Auto, DeviceOrientation::LandscapeRight, false},
                        {OrientationOption::Portrait, DeviceOrientation::LandscapeLeft, true},
                        {OrientationOption::LandSpace, DeviceOrientation::Portrait, false}};
  StartHandler();
  for (const Case& c : cases) {
    option = c.option;
    device = c.device;
    Node* upright = Child("Upright");
    Node* side = Child("Side");
    auto* toggle = Child("Toggle")->AddComponent<QuickOrientationToggle>();
    toggle->portrait = upright;
    toggle->landscape = side;
    // Far less than the second the handler waits between applications, so its own flag is still
    // upright from the start. The toggle must go by the option and the device to be right in the
    // second case.
    world.RunFrame(0.01);
    EXPECT_EQ(upright->ActiveSelf(), c.upright);
    EXPECT_EQ(side->ActiveSelf(), !c.upright);
  }
}

TEST_F(LayoutHelpersTest, OrientationLayoutScalerUsesTheScreensAspect) {
  // The aspect is width over height here, 1000 / 2000 = 0.5, the other way round from the canvas's
  // aspectRatio.
  world.SetScreenSize(1000, 2000);
  Node* port = Child("Port");
  // The width of 300 goes into the new position; the height of 50 plays no part.
  port->SetSize({300, 50});
  Node* land = Child("Land");
  // The height of 400 gives the new width, which replaces the 10.
  land->SetSize({10, 400});
  auto* scaler = Child("Scaler")->AddComponent<OrientationLayoutScaler>();
  scaler->port = port;
  scaler->land = land;
  world.RunFrame(0.01);
  EXPECT_FLOAT_EQ(port->LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(port->LocalPosition().y, 300.0f);  // 0.5 x 300 / 0.5
  EXPECT_FLOAT_EQ(land->Size().x, 800.0f);            // 400 / 0.5
}

TEST_F(LayoutHelpersTest, LayoutResolutionWidensTheElementOnItsSide) {
  StartHandler();
  Node* element = Child("Element");
  // Narrower than both least widths, so the element's size shows the least width in either
  // orientation. The height of 80 must stay as it is.
  element->SetSize({100, 80});
  auto* layout = element->AddComponent<platform::LayoutElement>();
  Child("Layout")->AddComponent<LayoutResolution>()->layoutElement = layout;
  world.RunFrame(0.01);
  EXPECT_FLOAT_EQ(layout->minWidth, LayoutResolution::kPortraitWidth);
  EXPECT_FLOAT_EQ(element->Size().x, LayoutResolution::kPortraitWidth);
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_FLOAT_EQ(layout->minWidth, LayoutResolution::kLandscapeWidth);
  EXPECT_FLOAT_EQ(element->Size().x, LayoutResolution::kLandscapeWidth);
  EXPECT_FLOAT_EQ(element->Size().y, 80.0f);
  // Upright again, the element narrows back: the width it had of its own is below the least one.
  Turn(DeviceOrientation::Portrait);
  EXPECT_FLOAT_EQ(element->Size().x, LayoutResolution::kPortraitWidth);
}

TEST_F(LayoutHelpersTest, LayoutResolutionWithoutAnElementUsesOneOnItsNode) {
  StartHandler();
  Node* node = Child("Layout");
  node->SetSize({100, 80});
  // The node has no LayoutElement and none is assigned, so the component has to add one itself;
  // the check below finds it on the same node.
  node->AddComponent<LayoutResolution>();
  world.RunFrame(0.01);
  const auto* layout = node->GetComponent<platform::LayoutElement>();
  ASSERT_NE(layout, nullptr);
  EXPECT_FLOAT_EQ(layout->minWidth, LayoutResolution::kPortraitWidth);
  EXPECT_FLOAT_EQ(node->Size().x, LayoutResolution::kPortraitWidth);
}

TEST_F(LayoutHelpersTest, ResolutionTabletPicksTheReferenceByScreenSizeAndShape) {
  struct Case {
    int width;
    int height;
    bool onlyLandscape;
    platform::Vec2 expected;
  };
  // The three widths 1440, 2000 and 1800 differ, so comparing x alone tells which resolution was
  // picked.
  const platform::Vec2 origin{1440, 2560};
  const platform::Vec2 large{2000, 1000};
  const platform::Vec2 tablet{1800, 1800};
  const Case cases[] = {
      {720, 1280, false, origin},    // small: kept
      {1080, 1920, false, large},    // 1920 long, 16:9
      {1536, 2048, false, tablet},   // 4:3
      {1920, 1080, true, large},     // on its side, followed every frame
  };
  StartHandler();
  for (const Case& c : cases) {
    world.SetScreenSize(c.width, c.height);
    // Keeps the handler's flag in step with the screen's shape, as the picker uses both.
    Turn(c.width > c.height ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait);
    auto* picker = Child("Scaler")->AddComponent<ResolutionTablet>();
    picker->referenceResolution = origin;
    picker->resolution = large;
    picker->resolutionTablet = tablet;
    picker->onlyLandscape = c.onlyLandscape;
    world.RunFrame(0.01);
    EXPECT_EQ(picker->referenceResolution.x, c.expected.x) << c.width << "x" << c.height;
    // The scene's own resolution is kept aside before it is replaced; it is what the picker
    // returns to when upright again.
    EXPECT_EQ(picker->orginResolution.x, origin.x);
    if (c.onlyLandscape) {
      // Swapping the sides gives 1080 x 1920, the size that picks the large resolution in the
      // second case. With onlyLandscape set, the same size must give the scene's own.
      world.SetScreenSize(c.height, c.width);
      Turn(DeviceOrientation::Portrait);
      EXPECT_EQ(picker->referenceResolution.x, origin.x) << "upright again: the scene's own";
    }
  }
}

// ---- safe area

TEST_F(LayoutHelpersTest, ScreenSafeHelperStepsAwayFromACutOut) {
  StartHandler();
  world.SetScreenSize(1080, 1920);
  Node* element = Child("Element");
  element->SetLocalPosition(10, 900);
  auto* helper = element->AddComponent<ScreenSafeHelper>();
  helper->tallScreen = true;
  helper->ratio = 2.0f;
  helper->waitTime = 0.5;
  helper->valueAndroid = 7.0f;
  // A notch takes 80 pixels at the top.
  helper->safeArea = [] { return platform::ScreenRect{0, 0, 1080, 1840}; };
  // Short of the wait of 0.5 seconds; the next step brings the clock to 0.7, past it.
  world.Advance(0.3);
  EXPECT_FLOAT_EQ(element->LocalPosition().y, 900.0f) << "waits before it moves";
  world.Advance(0.4);
  EXPECT_FLOAT_EQ(element->LocalPosition().x, 10.0f);
  // The element moves down by half of the 80 pixels cut off, then up by the scene's value: 900 -
  // 40 + 7 = 867. The x stays at 10.
  EXPECT_FLOAT_EQ(element->LocalPosition().y, 900.0f - 40.0f + 7.0f);
}

TEST_F(LayoutHelpersTest, OnTheDesktopTheSafeAreaIsTheWindowAndNothingMoves) {
  StartHandler();
  world.SetScreenSize(1920, 1080);
  Turn(DeviceOrientation::LandscapeLeft);
  Node* element = Child("Element");
  element->SetLocalPosition(-300, 200);
  auto* helper = element->AddComponent<ScreenSafeHelper>();
  helper->tallScreen = true;
  helper->wideScreen = true;
  // Lets the helper react to the turn further down and not just once at the start. No safe area is
  // set, so the whole window counts as safe.
  helper->useUpdate = true;
  helper->valueAndroid = 12.0f;
  world.Advance(0.1);
  EXPECT_FLOAT_EQ(element->LocalPosition().x, -300.0f + 12.0f) << "the wide step adds only the scene's value";
  world.SetScreenSize(1080, 1920);
  Turn(DeviceOrientation::Portrait);
  // Upright: the new place is the origin, and a screen without a cut-out drops the extra value.
  EXPECT_FLOAT_EQ(helper->valueAndroid, 0.0f);
  // Without the reset of the extra value this would be 212.
  EXPECT_FLOAT_EQ(element->LocalPosition().y, 200.0f);
}

struct SafeAreaCase {
  const char* name;
  int width;
  int height;
  float banner;  // the class's banner height, as set below
  // x is the expected widthScreenSafe, y the expected heightScreenSafe.
  platform::Vec2 safe;
};

TEST_F(LayoutHelpersTest, AdjustRectTransformForSafeAreaChoosesTheScreenClass) {
  // Banner heights tell the classes apart; additions in whole units.
  const SafeAreaCase cases[] = {
      {"tablet_4_3", 1536, 2048, 10.0f, {60 + 1, 60 + 2}},
      {"phone_16_9", 1080, 1920, 30.0f, {60 + 1.7777778f * 5, 60 + 1.7777778f * 6}},
      {"exactly_2", 1000, 2000, 20.0f, {60 + 7, 60 + 8}},
      {"tall_20_9", 1080, 2400, 20.0f, {60 + 3, 60 + 4}},
  };
  for (const SafeAreaCase& c : cases) {
    world.SetScreenSize(c.width, c.height);
    Node* parent = Child("Parent");
    parent->SetSize({1000, 2000});
    Node* panel = parent->CreateChild("Panel");
    auto* adjust = panel->AddComponent<AdjustRectTransformForSafeArea>();
    adjust->bannerHeightTable = 10;
    adjust->bannerHeightLarge2 = 20;
    adjust->bannerHeightMobile = 30;
    adjust->addScreenRatioTablet = {1, 2};
    adjust->addScreenLarge2 = {3, 4};
    adjust->addScreenNormal = {5, 6};
    adjust->addScreenEqual2 = {7, 8};
    adjust->addOffSetMinTablet = {100, 0};
    // Captured by value, because the component stays in the world while later rounds run. Leaving
    // 60 pixels out of the height gives the inset.
    adjust->safeArea = [c] { return platform::ScreenRect{0, 0, c.width, c.height - 60}; };
    world.RunFrame(0.01);
    EXPECT_FLOAT_EQ(adjust->bannerHeight, c.banner) << c.name;
    EXPECT_NEAR(adjust->widthScreenSafe, c.safe.x, 1e-3) << c.name;
    EXPECT_NEAR(adjust->heightScreenSafe, c.safe.y, 1e-3) << c.name;
    // Upright: the banner below, the inset above.
    EXPECT_NEAR(adjust->OffsetMin().y, c.safe.y + c.banner, 1e-3) << c.name;
    EXPECT_NEAR(adjust->OffsetMax().y, -c.safe.x, 1e-3) << c.name;
    // The extra offset belongs to the tablet class, so the other screens must stay at 0.
    EXPECT_FLOAT_EQ(adjust->OffsetMin().x, std::string(c.name) == "tablet_4_3" ? 100.0f : 0.0f) << c.name;
  }
}

TEST_F(LayoutHelpersTest, WithoutCutOutsOrBannersThePanelFillsItsParent) {
  world.SetScreenSize(1920, 1080);
  Node* parent = Child("Parent");
  // Larger than the screen, so the sizes below show that the panel fills its parent and not the
  // window.
  parent->SetSize({2560, 1440});
  Node* panel = parent->CreateChild("Panel");
  auto* adjust = panel->AddComponent<AdjustRectTransformForSafeArea>();
  world.RunFrame(0.01);
  EXPECT_FLOAT_EQ(adjust->bannerHeight, 0.0f);
  EXPECT_FLOAT_EQ(panel->Size().x, 2560.0f);
  EXPECT_FLOAT_EQ(panel->Size().y, 1440.0f);
  EXPECT_FLOAT_EQ(panel->LocalPosition().x, 0.0f);
  // A cut-out's shorter side is kept clear as well, on the sides in landscape.
  Node* other = parent->CreateChild("Other");
  auto* cut = other->AddComponent<AdjustRectTransformForSafeArea>();
  // The cut-out measures 90 x 40, so 40 is the shorter side. It is kept clear on the left and the
  // right alike, which leaves 2560 - 80 = 2480.
  cut->cutouts = {platform::ScreenRect{0, 0, 90, 40}};
  world.RunFrame(0.01);
  EXPECT_FLOAT_EQ(cut->OffsetMin().x, 40.0f);
  EXPECT_FLOAT_EQ(cut->OffsetMax().x, -40.0f);
  EXPECT_FLOAT_EQ(other->Size().x, 2560.0f - 80.0f);
}

}  // namespace
}  // namespace services::orientation
