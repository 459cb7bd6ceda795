// Every window and control by keys alone: Tab walks to a control, Enter presses it, Escape leaves,
// and the focus ring is drawn on the control in focus, inside the window, in every window shape.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/driver/LayoutFacts.h"
#include "game/driver/WindowGallery.h"
#include "platform/input/Keys.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/Device.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "storage/ArtChoice.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "ui/FocusRing.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"

namespace e2e {
namespace {

using game::LayoutFacts;
using game::WindowGallery;
using platform::Key;
using services::orientation::DeviceOrientationHandler;

// How a gallery screen is reached from the bare table with keys: the controls pressed in turn,
// each walked to with Tab and pressed with Enter. No route: the game itself opens the window
// (the end of a game, a notice at start), and only leaving it is the player's.
struct Route {
  std::string entry;
  std::vector<std::string> presses;
};

const std::vector<Route>& Routes() {
  static const std::vector<Route> routes{
      {"PlayMenu", {"Play"}},
      {"NumberedDeal", {"Play", "Numbered Deal"}},
      {"Statistics", {"Play", "Stats"}},
      {"ResetStatsDialog", {"Play", "Stats", "Reset"}},
      {"Calendar", {"Calendar"}},
      {"Collection", {"Calendar", "Collection"}},
      {"Nickname", {"Calendar", "Nickname"}},
      {"Manual", {"Manual"}},
      {"Rules", {"Manual", "Rules"}},
      {"Controls", {"Manual", "Controls"}},
      {"Scoring", {"Manual", "Scoring"}},
      {"DailyHelp", {"Manual", "Daily Challenge"}},
      {"Tips", {"Manual", "Tips"}},
      {"Settings", {"Settings"}},
      {"Language", {"Settings", "Language"}},
      // The pictures are on the settings' second page: its chip turns to it.
      {"CardBack", {"Settings", "Chip2", "CardBack"}},
      {"CardFace", {"Settings", "Chip2", "CardFace"}},
      {"Background", {"Settings", "Chip2", "Background"}},
  };
  return routes;
}

const Route* RouteTo(const std::string& entry) {
  for (const Route& route : Routes()) {
    if (route.entry == entry) return &route;
  }
  return nullptr;
}

// Whether a control is the one of this English name: its node's name, or a menu slot's title.
bool Named(const platform::Node& control, const std::string& name) {
  if (control.Name() == name) return true;
  const auto* slot = control.GetComponent<ui::PopUpButton>();
  return slot && game::GameDriver::Titled(*slot, name);
}

// A pixel of this colour, give or take what the edges' smoothing mixes in.
bool Near(backends::Rgba8 pixel, std::uint32_t rgb) {
  const int want[] = {int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF};
  const int got[] = {pixel.r, pixel.g, pixel.b};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(want[i] - got[i]) > 24) return false;
  }
  return true;
}

class KeyboardFocusBase : public GameFixture {
 protected:
  ui::FocusRing& Ring() const { return *ui::FocusRing::instance(); }
  platform::Node* Focused() const { return Ring().Focused(); }
  std::string FocusedName() const { return Focused() ? Focused()->Name() : "<none>"; }
  std::vector<platform::Node*> Controls() const { return ui::FocusRing::Controls(*world, ui::FocusRing::FacedLayer()); }

  void Press(platform::KeyEvent key) {
    host->Key(key);
    driver->Settle();
  }

  // Tab until the named control has focus, then Enter; false when a whole walk did not reach it.
  bool TabAndPress(const std::string& name) {
    const std::size_t count = Controls().size();
    for (std::size_t i = 0; i <= count; ++i) {
      if (Ring().Shown() && Focused() && Named(*Focused(), name)) {
        Press({Key::Enter});
        return true;
      }
      Press({Key::Tab});
    }
    return false;
  }

  // What the player faces: the top window's template, the HUD's open menu, or "" for the table.
  std::string Facing() const {
    const std::vector<std::string> open = OpenWindows();
    if (!open.empty()) return open.back();
    const ui::HUDController& hud = app->Hud();
    if (hud.numberedDealWindow->isOpened()) return "NumberedDeal";
    if (hud.popUpWindow->isOpened()) return "PlayMenu";
    return "";
  }

  // The ring as it is placed and as the last picture shows it: on the control in focus (around it,
  // or pressed inside the window where the control meets its edge) and inside the window; its
  // dark edge and light band drawn in their colours halfway along each side.
  void CheckRingOnPicture(const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_TRUE(Ring().Shown());
    platform::Node* focus = Focused();
    ASSERT_NE(focus, nullptr);
    const std::vector<platform::Node*> controls = Controls();
    EXPECT_NE(std::find(controls.begin(), controls.end(), focus), controls.end()) << "focus on a control of the top layer";
    const platform::Rect ring = Ring().Ring()->WorldRect();
    const platform::Rect control = focus->WorldRect();
    const platform::Rect window = LayoutFacts::Window(*world);
    EXPECT_TRUE(LayoutFacts::Inside(ring, window)) << "ring off screen around " << LayoutFacts::PathOf(*focus);
    EXPECT_TRUE(LayoutFacts::Overlap(ring, control)) << "ring away from " << LayoutFacts::PathOf(*focus);
    const auto clipped = [&window](float value, float low, float high) { return std::clamp(value, low, high); };
    EXPECT_NEAR(ring.Left(), clipped(control.Left() - ui::FocusRing::kMargin, window.Left(), window.Right()), 1.0f);
    EXPECT_NEAR(ring.Right(), clipped(control.Right() + ui::FocusRing::kMargin, window.Left(), window.Right()), 1.0f);
    EXPECT_NEAR(ring.Bottom(), clipped(control.Bottom() - ui::FocusRing::kMargin, window.Bottom(), window.Top()), 1.0f);
    EXPECT_NEAR(ring.Top(), clipped(control.Top() + ui::FocusRing::kMargin, window.Bottom(), window.Top()), 1.0f);

    host->Render();
    const float dark = 1.5f;
    const float light = ui::FocusRing::kLightInset + ui::FocusRing::kLightWidth / 2;
    for (const float inset : {dark, light}) {
      const platform::Vec2 c = ring.Center();
      const platform::Vec2 points[] = {{ring.Left() + inset, c.y}, {ring.Right() - inset, c.y},
                                       {c.x, ring.Bottom() + inset}, {c.x, ring.Top() - inset}};
      for (const platform::Vec2 point : points) {
        const platform::Vec2 screen = world->CanvasToScreen(point);
        const backends::Rgba8 pixel = host->PixelAt(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
        const std::uint32_t expected = inset == dark ? ui::FocusRing::kDarkColor : ui::FocusRing::kLightColor;
        EXPECT_TRUE(Near(pixel, expected)) << (inset == dark ? "dark edge" : "light band") << " at " << point.x << ","
                                           << point.y << ": " << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
      }
    }
  }

  // Escape until the table is bare; after each, a layer of the way in come back to has its focus
  // where it was: on the control whose press went on from it. opened: what each press of the
  // route brought up.
  void LeaveByEscape(const Route* route, const std::vector<std::string>& opened) {
    for (int i = 0; i < 6 && !Facing().empty(); ++i) {
      Press({Key::Escape});
      // The last press that left this layer in front (a page turned stays in the same window).
      const auto last = std::find(opened.rbegin(), opened.rend(), Facing());
      const auto back = last == opened.rend() ? opened.end() : std::prev(last.base());
      if (route && back != opened.end() && back + 1 != opened.end()) {
        const std::string& next = route->presses[static_cast<std::size_t>(back - opened.begin()) + 1];
        EXPECT_TRUE(Focused() && Named(*Focused(), next))
            << "back in " << Facing() << ", focus on " << FocusedName() << ", not " << next;
      }
    }
    EXPECT_EQ(Facing(), "") << "still open after Escape";
    EXPECT_TRUE(ui::HUDController::instance()->TableHasFocus());
    if (route) {
      EXPECT_TRUE(Ring().Shown());
      EXPECT_TRUE(Focused() && Named(*Focused(), route->presses.front()))
          << "focus back on " << route->presses.front() << ", not " << FocusedName();
    }
  }
};

class KeyboardFocusTest : public KeyboardFocusBase, public ::testing::WithParamInterface<WindowGallery::Shape> {
 protected:
  void SetUp() override { OpenAs(GetParam().Stage(), false, 617); }
};

TEST_P(KeyboardFocusTest, EveryWindowIsReachedAndLeftByKeysWithTheRingOnTheFocusedControl) {
  for (const WindowGallery::Entry& entry : WindowGallery::Entries()) {
    // The loading screen stands before the game takes input; there is nothing to walk.
    if (entry.name == "Loading") continue;
    SCOPED_TRACE(entry.name);
    const Route* route = RouteTo(entry.name);
    std::vector<std::string> opened;
    if (route) {
      for (const std::string& name : route->presses) {
        ASSERT_TRUE(TabAndPress(name)) << "no Tab walk reaches " << name << " (focus on " << FocusedName() << ")";
        opened.push_back(Facing());
      }
    } else {
      ASSERT_TRUE(entry.open(*app, *driver));
    }
    // A screen with no window and no route of its own is the table as the HUD shows it (a lost
    // table, a notice of the coach): the walk goes over the HUD's buttons.
    const bool hud = entry.topWindow.empty() && !route;
    if (!entry.topWindow.empty()) {
      ASSERT_EQ(Facing(), entry.topWindow);
    } else {
      ASSERT_EQ(Facing(), hud ? "" : entry.name);
    }
    const std::vector<platform::Node*> controls = Controls();
    if (entry.name == "LostTable") {
      // The mark that shows the losing move is a button now, and Rewind is in the panel.
      for (const std::string name : {"WinnableMark", "BackToWinnable"}) {
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [&](const platform::Node* c) { return c->Name() == name; }))
            << name << " is in the walk";
      }
    }
    if (!controls.empty()) {
      // The HUD keeps the focus the last window gave back.
      if (!hud) {
        EXPECT_EQ(Focused(), controls.front()) << "a window opens on its first control";
      }
      if (!Ring().Shown()) Press({Key::Tab});
      CheckRingOnPicture(entry.name + " opened");
      // Round the whole walk, forwards then back, checking where the ring stands on the way. The
      // list is taken again at each step: the HUD's notices leave after a few seconds.
      for (const bool back : {false, true}) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
          const std::vector<platform::Node*> now = Controls();
          const auto at = std::find(now.begin(), now.end(), Focused());
          ASSERT_NE(at, now.end());
          const std::size_t from = static_cast<std::size_t>(at - now.begin());
          platform::Node* next = now[(from + (back ? now.size() - 1 : 1)) % now.size()];
          Press({Key::Tab, false, back});
          const std::vector<platform::Node*> after = Controls();
          if (std::find(after.begin(), after.end(), next) == after.end()) continue;
          EXPECT_EQ(Focused(), next) << "from " << LayoutFacts::PathOf(*now[from]);
          if (back) CheckRingOnPicture(entry.name + " at " + LayoutFacts::PathOf(*Focused()));
        }
      }
    }
    std::filesystem::create_directories(OutputPath("focus"));
    EXPECT_TRUE(host->SavePng(OutputPath("focus") / (GetParam().name + "_" + entry.name + ".png")));
    LeaveByEscape(route, opened);
    WindowGallery::Dismiss(*app, *driver);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, KeyboardFocusTest, ::testing::ValuesIn(WindowGallery::Shapes()),
                         [](const auto& info) { return info.param.name; });

class KeyboardFocusRouteTest : public KeyboardFocusBase {
 protected:
  void SetUp() override { Open(617); }
};

// The table's own keys go on working with the ring on the HUD: a place's name takes the keyboard
// back to the table (the ring steps aside), and Space then taps the selected card rather than
// pressing the HUD's button.
TEST_F(KeyboardFocusRouteTest, ThePlacesNamesTakeTheKeysBackToTheTable) {
  Press({Key::Tab});
  ASSERT_TRUE(Ring().Shown());
  ASSERT_TRUE(Named(*Focused(), "Menu"));
  const std::string before = driver->Report();
  Press({Key::Num1});
  EXPECT_TRUE(app->Hud().keyboard.Selected().has_value()) << "the name selected its place";
  EXPECT_FALSE(Ring().Shown());
  EXPECT_FALSE(Ring().Ring()->ActiveSelf());
  Press({Key::Space});
  EXPECT_EQ(Facing(), "") << "Space pressed no HUD button";
  EXPECT_FALSE(app->Hud().keyboard.Selected().has_value());
  EXPECT_NE(driver->Report(), before) << "Space tapped the selected card";
  Press({Key::Tab});
  EXPECT_TRUE(Ring().Shown());
  EXPECT_TRUE(Named(*Focused(), "Menu")) << "the walk takes up where it was";
}

// The pointer puts the ring aside, and the control it pressed takes the focus: the next Tab shows
// the ring on the first control of the window the press opened, and when that window closes, on
// the control that opened it.
TEST_F(KeyboardFocusRouteTest, APointerPressHidesTheRingAndTakesTheFocus) {
  Press({Key::Tab});
  Press({Key::Tab});
  ASSERT_TRUE(Named(*Focused(), "Play"));
  driver->TapNode(driver->HudButton("Calendar"));
  ASSERT_EQ(Facing(), "CalendarPref");
  EXPECT_FALSE(Ring().Shown());
  EXPECT_FALSE(Ring().Ring()->ActiveSelf());
  Press({Key::Enter});
  EXPECT_EQ(Facing(), "CalendarPref") << "Enter presses nothing while the ring is not shown";
  Press({Key::Tab});
  EXPECT_TRUE(Ring().Ring()->ActiveSelf());
  EXPECT_EQ(Focused(), Controls().front());
  Press({Key::Escape});
  EXPECT_EQ(Facing(), "");
  EXPECT_TRUE(Named(*Focused(), "Calendar")) << "on the control the pointer pressed, not " << FocusedName();
  // A press that opens nothing moves the focus too.
  driver->TapNode(driver->HudButton("Hint"));
  Press({Key::Tab});
  EXPECT_TRUE(Named(*Focused(), "Hint")) << FocusedName();
}

// In the calendar the arrows go over the days: along a week and to the same day of the next.
TEST_F(KeyboardFocusRouteTest, TheArrowsMoveOverTheCalendarsDays) {
  ASSERT_TRUE(TabAndPress("Calendar"));
  ASSERT_EQ(Facing(), "CalendarPref");
  std::vector<platform::Node*> days;
  for (platform::Node* control : Controls()) {
    if (control->Name().rfind("Cell", 0) == 0) days.push_back(control);
  }
  ASSERT_GE(days.size(), 28u);
  // A day in the middle of the month, with days on each side and below.
  platform::Node* day = days[days.size() / 2];
  while (Focused() != day) {
    Press({Key::Tab});
    ASSERT_TRUE(Focused()->Name().rfind("Cell", 0) == 0 || Focused()->Name() == "PrevMonth" ||
                Focused()->Name() == "NextMonth");
  }
  const platform::Rect from = day->WorldRect();
  const struct {
    Key key;
    float dx, dy;  // the way the next day lies: x right, y up
  } steps[] = {{Key::Right, 1, 0}, {Key::Left, -1, 0}, {Key::Down, 0, -1}, {Key::Up, 0, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(platform::KeyName(step.key));
    Press({step.key});
    const platform::Rect to = Focused()->WorldRect();
    ASSERT_NE(Focused(), day);
    EXPECT_TRUE(Focused()->Name().rfind("Cell", 0) == 0) << Focused()->Name();
    if (step.dx != 0) {
      EXPECT_NEAR(to.y, from.y, 1.0f) << "same week";
      EXPECT_GT((to.x - from.x) * step.dx, 0.0f);
      EXPECT_LT(std::abs(to.x - from.x), 2 * from.width) << "the next day, not one further";
    } else {
      EXPECT_NEAR(to.x, from.x, 1.0f) << "same day of the week";
      EXPECT_GT((to.y - from.y) * step.dy, 0.0f);
    }
    CheckRingOnPicture(Focused()->Name());
    // Back where it started for the next step.
    Press({step.dx > 0 ? Key::Left : step.dx < 0 ? Key::Right : step.dy < 0 ? Key::Up : Key::Down});
    ASSERT_EQ(Focused(), day);
  }
}

// A settings switch toggles with Space and again with Enter, kept in the settings as a tap keeps it.
TEST_F(KeyboardFocusRouteTest, SpaceTogglesASettingsSwitch) {
  ASSERT_TRUE(TabAndPress("Settings"));
  ASSERT_EQ(Facing(), "SettingsPref");
  const auto isSwitchOf = [](const platform::Node* node, const std::string& row) {
    return node->Name() == "Switch" && node->Parent()->Name() == row;
  };
  for (int i = 0; i < 40 && !isSwitchOf(Focused(), "LeftHand"); ++i) Press({Key::Tab});
  ASSERT_TRUE(isSwitchOf(Focused(), "LeftHand"));
  storage::GameSettings& settings = storage::GameSettings::instance();
  const bool was = settings.isHandSet;
  Press({Key::Space});
  EXPECT_NE(settings.isHandSet, was);
  EXPECT_TRUE(isSwitchOf(Focused(), "LeftHand")) << "the focus stays on the switch";
  Press({Key::Enter});
  EXPECT_EQ(settings.isHandSet, was);
}

// The settings' pickers open their choosers, and a picture chosen by the keys is kept as a tap
// keeps it; each Escape goes back one window, the focus back on what opened it.
TEST_F(KeyboardFocusRouteTest, APictureIsChosenByKeys) {
  ASSERT_TRUE(TabAndPress("Settings"));
  // The pictures are on the settings' second page.
  ASSERT_TRUE(TabAndPress("Chip2"));
  ASSERT_TRUE(TabAndPress("CardBack"));
  ASSERT_EQ(Facing(), "CardBackPref");
  const int& back = storage::ArtChoice::Setting(storage::ArtKind::CardBack);
  const int before = back;
  ASSERT_EQ(Focused(), Controls().front());
  // The first picture, then the one right of it, or back to the first from the second.
  Press({before == 0 ? Key::Right : Key::Left});
  Press({Key::Enter});
  EXPECT_NE(back, before);
  EXPECT_EQ(Facing(), "CardBackPref") << "the chooser stays open";
  Press({Key::Escape});
  EXPECT_EQ(Facing(), "SettingsPref");
  EXPECT_EQ(FocusedName(), "CardBack");
  Press({Key::Escape});
  EXPECT_EQ(Facing(), "");
  EXPECT_EQ(FocusedName(), "Settings");
}

// The numbered deal opens on its field: digits type the number and Enter deals it; with the focus
// moved to Close, Enter closes instead of dealing.
TEST_F(KeyboardFocusRouteTest, TheNumberedDealOpensOnItsFieldAndEnterDeals) {
  ASSERT_TRUE(TabAndPress("Play"));
  ASSERT_TRUE(TabAndPress("Numbered Deal"));
  ASSERT_EQ(Facing(), "NumberedDeal");
  EXPECT_EQ(FocusedName(), "Field");
  Press({Key::Tab});
  EXPECT_EQ(FocusedName(), "Close");
  Press({Key::Enter});
  EXPECT_EQ(Facing(), "PlayMenu") << "Close goes back to the play menu";
  EXPECT_TRUE(Named(*Focused(), "Numbered Deal")) << "on the entry that opened it";
  Press({Key::Enter});
  ASSERT_EQ(Facing(), "NumberedDeal");
  EXPECT_EQ(FocusedName(), "Field") << "opened again, on its first control";
  for (int i = 0; i < 8; ++i) Press({Key::Backspace});
  for (const Key digit : {Key::Num1, Key::Num2, Key::Num3, Key::Num4}) Press({digit});
  Press({Key::Enter});
  EXPECT_EQ(Facing(), "");
  EXPECT_NE(driver->Report().find("deal: 1234"), std::string::npos) << driver->Report();
}

class KeyboardFocusLookTest : public KeyboardFocusBase, public ::testing::WithParamInterface<bool> {};

// The ring stands out on every table and face set, in both orientations: along its band the
// picture changes when it shows.
TEST_P(KeyboardFocusLookTest, TheRingShowsOnEveryTableAndFaceSet) {
  screenWidth = GetParam() ? kSmallWidth : kSmallHeight;
  screenHeight = GetParam() ? kSmallHeight : kSmallWidth;
  Open(617);
  storage::GameSettings& settings = storage::GameSettings::instance();
  table::SolitaireStageViewHelperClass& view = app->View();
  const auto band = [this] {
    host->Render();
    // The light band's middle line along the middle half of each side (clear of the round
    // corners), a pixel a step.
    const float inset = ui::FocusRing::kLightInset + ui::FocusRing::kLightWidth / 2;
    const platform::Rect ring = Ring().Ring()->WorldRect();
    const platform::Rect line{ring.x + inset, ring.y + inset, ring.width - 2 * inset, ring.height - 2 * inset};
    const float step = 1.0f / world->CanvasScale();
    std::vector<backends::Rgba8> pixels;
    const auto at = [&](float x, float y) {
      const platform::Vec2 p = world->CanvasToScreen({x, y});
      pixels.push_back(host->PixelAt(int(std::floor(p.x)), int(std::floor(p.y))));
    };
    for (float x = line.Left() + line.width / 4; x < line.Right() - line.width / 4; x += step) {
      at(x, line.Bottom());
      at(x, line.Top());
    }
    for (float y = line.Bottom() + line.height / 4; y < line.Top() - line.height / 4; y += step) {
      at(line.Left(), y);
      at(line.Right(), y);
    }
    return pixels;
  };
  for (int table = 0; table < static_cast<int>(storage::ImageSettings::instance().background.size()); ++table) {
    for (int faces = 0; faces < static_cast<int>(storage::ImageSettings::instance().cardFaceGroups.size()); ++faces) {
      SCOPED_TRACE("table " + std::to_string(table) + ", faces " + std::to_string(faces));
      settings.visualPlayBackgroundSet = table;
      settings.visualCardFace = faces;
      view.ShowBackground();
      view.ChangeCardFace();
      // The ring's place while it is hidden, then shown: its light band stands out of whatever
      // lies under it (the dark edges part it from light ground).
      Press({Key::Tab});
      Press({Key::Num1});
      Press({Key::Num1});
      ASSERT_FALSE(Ring().Shown());
      const auto before = band();
      Press({Key::Tab});
      ASSERT_TRUE(Ring().Shown());
      const auto after = band();
      ASSERT_EQ(before.size(), after.size());
      std::size_t changed = 0;
      for (std::size_t i = 0; i < before.size(); ++i) {
        const int step = std::abs(before[i].r - after[i].r) + std::abs(before[i].g - after[i].g) +
                         std::abs(before[i].b - after[i].b);
        if (step >= 60) ++changed;
      }
      EXPECT_GE(changed, before.size() * 9 / 10) << "the ring's band stands out of what lies under it";
      CheckRingOnPicture(FocusedName());
      Press({Key::Tab});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Orientations, KeyboardFocusLookTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

// A window turned from portrait to landscape and back: the HUD and the calendar are laid out once
// for each, and the focus goes to the same control in the layout now shown, its ring with it.
class KeyboardFocusTurnTest : public KeyboardFocusBase {
 protected:
  void SetUp() override {
    screenWidth = kSmallWidth;
    screenHeight = kSmallHeight;
    Open(617, [this] {
      DeviceOrientationHandler::Hooks hooks;
      hooks.deviceOrientation = [this] {
        return world->ScreenWidth() > world->ScreenHeight() ? platform::DeviceOrientation::LandscapeLeft
                                                            : platform::DeviceOrientation::Portrait;
      };
      hooks.requestScreen = [this](platform::DeviceOrientation asked) {
        world->SetOrientation(platform::Device::IsVertical(asked) ? platform::Orientation::Portrait
                                                                  : platform::Orientation::Landscape);
      };
      DeviceOrientationHandler::instance(*world).Setup(true, std::move(hooks));
    });
  }

  // A new window shape, then time for the handler's once-a-second check.
  void Turn(int width, int height) {
    host->Resize(width, height);
    host->Advance(1.2);
    driver->Settle();
  }
};

TEST_F(KeyboardFocusTurnTest, TheFocusKeepsItsControlWhenTheWindowTurns) {
  for (const std::string name : {"Settings", "Collection"}) {
    SCOPED_TRACE(name);
    if (name == "Collection") {
      ASSERT_TRUE(TabAndPress("Calendar"));
    }
    while (!(Ring().Shown() && Focused()->Name() == name)) {
      Press({Key::Tab});
      ASSERT_LT(Controls().size(), 60u);
    }
    platform::Node* before = Focused();
    Turn(kSmallHeight, kSmallWidth);
    ASSERT_EQ(world->GetOrientation(), platform::Orientation::Landscape);
    EXPECT_NE(Focused(), before) << "the landscape layout's own control";
    EXPECT_EQ(FocusedName(), name);
    CheckRingOnPicture("landscape");
    Turn(kSmallWidth, kSmallHeight);
    EXPECT_EQ(Focused(), before);
    CheckRingOnPicture("portrait");
  }
}

// The menu window from the HUD's Menu button and back to the game, by keys.
TEST_F(KeyboardFocusRouteTest, TheMenuWindowIsReachedAndLeftByKeys) {
  ASSERT_TRUE(TabAndPress("Menu"));
  driver->Wait(1.0);
  ASSERT_EQ(Facing(), "MenuPref");
  const std::vector<platform::Node*> controls = Controls();
  ASSERT_FALSE(controls.empty());
  EXPECT_EQ(Focused(), controls.front());
  CheckRingOnPicture("menu");
  ASSERT_TRUE(TabAndPress("Play"));
  EXPECT_EQ(Facing(), "");
  EXPECT_TRUE(Named(*Focused(), "Menu")) << "back on the button that opened it, not " << FocusedName();
}

// The playback bar of Solve From Here takes the HUD's place in the walk: its buttons pause and
// speed the solution up, and Exit asks what next in a dialog that opens on its first button.
TEST_F(KeyboardFocusRouteTest, ThePlaybackBarIsPlayedByKeys) {
  ASSERT_TRUE(driver->WaitForVerdict());
  ASSERT_TRUE(TabAndPress("Play"));
  // Not Press: a solution playing never leaves the table still.
  const auto key = [this](platform::KeyEvent event) {
    host->Key(event);
    host->Advance(0.05);
  };
  const auto walkTo = [&](const std::string& name) {
    for (int i = 0; i < 20 && !(Focused() && Focused()->Name() == name); ++i) {
      key({Key::Tab});
    }
    return Focused() && Focused()->Name() == name;
  };
  for (int i = 0; i < 10 && !(Focused() && Named(*Focused(), "Solve From Here")); ++i) Press({Key::Tab});
  ASSERT_TRUE(Focused() && Named(*Focused(), "Solve From Here"));
  key({Key::Enter});
  ASSERT_TRUE(Stage().IsPlayingSolution());
  ASSERT_TRUE(walkTo("SolutionPause"));
  CheckRingOnPicture("pause");
  key({Key::Enter});
  const int moves = Stage().managerLogic->moves;
  host->Advance(3.0);
  EXPECT_EQ(Stage().managerLogic->moves, moves) << "paused";
  // Along the bar (a row in portrait): Play lies left of Pause.
  key({Key::Left});
  ASSERT_EQ(FocusedName(), "SolutionPlay");
  key({Key::Space});
  host->Advance(0.5);
  EXPECT_GT(Stage().managerLogic->moves, moves) << "playing again";
  ASSERT_TRUE(walkTo("SolutionExit"));
  key({Key::Enter});
  driver->Settle();
  ASSERT_EQ(Facing(), "DialogPref");
  const std::vector<platform::Node*> controls = Controls();
  ASSERT_FALSE(controls.empty());
  EXPECT_EQ(Focused(), controls.front());
  CheckRingOnPicture("exit dialog");
}

}  // namespace
}  // namespace e2e
