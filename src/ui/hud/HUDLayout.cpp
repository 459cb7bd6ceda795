#include "ui/hud/HUDLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "control/CustomSeedField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "table/TableGeometry.h"
#include "ui/hud/HideBottomPanelAnim.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/HUDTexts.h"
#include "ui/hud/InputCatcher.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"
#include "ui/hud/SmartOrientationHUD.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/Localize.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSprites.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"

namespace ui {
namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

// All coordinates here are in the units of these reference canvases, with the origin in the middle
// and y pointing up, so the portrait top edge is at 1280 and the bottom edge at -1280.
constexpr float kPortraitW = 1440.0f;
constexpr float kPortraitH = 2560.0f;
constexpr float kLandW = 2560.0f;
constexpr float kLandH = 1440.0f;
constexpr float kBarHeight = table::TableGeometry::kPortraitHudBar;
constexpr float kPanelHeight = table::TableGeometry::kPortraitButtonPanel;
constexpr float kStripWidth = table::TableGeometry::kLandscapeButtonStrip;
constexpr float kLandBarHeight = table::TableGeometry::kLandscapeHudBar;
// The handle is a button inside the panel like the others, so ArrangeBottomPanel tells it apart by
// this name. Giving another panel button the same name would drop it from the row.
constexpr const char* kToggleName = "Toggle";
// Portrait buttons sit low enough in the panel to leave its top edge to the handle.
constexpr float kPortraitButtonHeight = 170.0f;
constexpr float kPortraitButtonY = -18.0f;
// Landscape buttons keep right of the handle on the strip's inner edge.
constexpr float kLandscapeButtonX = 12.0f;
// The landscape strip on the reference canvas, and how far it slides away (its handle stays).
constexpr Vec2 kStripShown{kLandW / 2 - kStripWidth / 2, -kLandBarHeight / 2};
// Sliding by the width less 40 leaves 40 units of the strip in view. The handle lies between 4 and
// 24 units from the inner edge, so it stays inside that remainder.
constexpr float kStripTravel = kStripWidth - 40;
// Top-bar pieces held to its ends: the mode pill and the deal under it, the winnability mark.
constexpr float kPillFromLeft = 130.0f;
constexpr float kMarkFromRight = 150.0f;

// How far a landscape canvas larger than the reference one reaches past it on each side (x) and
// above and below (y).
Vec2 LandscapeReach(const platform::World* world) {
  // Without a world, or on a canvas no larger than the reference, the reach is zero and the
  // reference positions hold. A canvas of 2800 by 1440 gives 120 sideways and 0 vertically, since
  // each side gets half of the extra.
  if (!world) return {};
  const Vec2 canvas = world->CanvasSize();
  return {std::max(0.0f, (canvas.x - kLandW) / 2), std::max(0.0f, (canvas.y - kLandH) / 2)};
}

// What the building helpers share while one layout is made. It holds references and lives only for
// the length of BuildLayout, so callbacks must capture the HUD itself and not this struct.
struct Layout {
  HUDController& hud;
  platform::World& world;
  Node* root;
  bool portrait;
};

// A square HUD button: icon over caption on a faint plate.
UiButton* HudButton(Node* parent, const std::string& name, const char* icon, const widgets::TaggedText& caption,
                    Vec2 center, Vec2 size, std::function<void()> onClick) {
  // Everything is sized from the button: a 150 wide landscape button gets a 63 wide icon and a
  // caption of 28.5, a 164 wide portrait one a caption of about 31. The cap of 34 takes effect
  // only from a width of about 179.
  Node* node = widgets::Rounded(parent, name, center, size, Color::White().WithAlpha(0.10f), 34);
  Node* picture = widgets::Box(node, "Icon", {0, size.y * 0.14f}, {size.x * 0.42f, size.x * 0.42f});
  picture->AddComponent<platform::Image>(icon);
  picture->SetTouchable(false);
  // Narrow landscape buttons get a smaller caption so "Calendar" stays inside.
  widgets::Localize(widgets::Label(node, "Caption", caption.text, {0, -size.y * 0.31f}, {size.x, 50},
                                   {std::min(34.0f, size.x * 0.19f), Color::White(), true}),
                    caption.tag);
  return node->AddComponent<UiButton>(std::move(onClick));
}

// In the top bar: the deal on the table under the mode pill, the winnability mark at the right
// end. Both are small and leave the felt to the cards.
void DealAndMark(Layout& l, Node* bar, float w, float h) {
  platform::Text* deal = widgets::Label(bar, "DealNumber", "", {-w / 2 + kPillFromLeft, -h / 2 + 24}, {240, 36},
                                        {30, Color::White().WithAlpha(0.85f), true});
  deal->GetNode().SetTouchable(false);
  l.hud.dealLabels.push_back(deal);
  Node* mark = widgets::Rounded(bar, "WinnableMark", {w / 2 - kMarkFromRight, 0}, {250, 62}, Color::FromHex(0x5E6B78), 31);
  // A press on the mark shows the move that lost the game.
  mark->AddComponent<UiButton>([&hud = l.hud] { hud.OnWinnableMarkPressed(); });
  platform::Text* markText = widgets::Label(mark, "Text", "", {0, 1}, {240, 62}, {30, Color::White(), true});
  markText->GetNode().SetTouchable(false);
  mark->SetActive(false);
  l.hud.winnableMarks.push_back(mark);
}

void TopBar(Layout& l) {
  const float w = l.portrait ? kPortraitW : kLandW;
  const float top = (l.portrait ? kPortraitH : kLandH) / 2;
  const float h = l.portrait ? kBarHeight : kLandBarHeight;
  Node* bar = widgets::Rounded(l.root, "TopPanel", {0, top - h / 2}, {w, h}, style::BarFill(), 0);
  bar->SetTouchable(false);
  if (l.portrait) l.hud.topPanelPortrait = bar;
  // The pill sits high enough to leave the deal number room under it.
  Node* pill = widgets::Rounded(bar, "Mode", {-w / 2 + kPillFromLeft, 14}, {210, 60}, style::Gold(), 30);
  pill->SetTouchable(false);
  platform::Text* mode =
      widgets::Label(pill, "Text", hud_texts::kModeWinning.text, {0, 1}, {200, 60}, {30, style::Ink(), true});
  widgets::ShowTagged(mode, hud_texts::kModeWinning);
  l.hud.playModes.push_back(mode);

  StatusBar statusBar;
  // The bars leave the right end of the top bar to the winnability mark.
  const float span = l.portrait ? 900.0f : 1500.0f;
  const float left = -w / 2 + 250;
  struct Part {
    const char* name;
    Node** container;
    platform::Text** text;
  };
  const Part parts[] = {{"Moves", &statusBar.moveTextContainer, &statusBar.moveText},
                        {"Time", &statusBar.timeTextContainer, &statusBar.timeText},
                        {"Score", &statusBar.scoreTextContainer, &statusBar.scoreText}};
  for (int i = 0; i < 3; ++i) {
    const float cell = span / 3;
    Node* container = widgets::Box(bar, parts[i].name, {left + cell * (static_cast<float>(i) + 0.5f), 0}, {cell, h});
    *parts[i].container = container;
    *parts[i].text = widgets::Label(container, "Text", "", {0, 0}, {cell, h}, {44, Color::White(), true});
  }
  statusBar.reset();
  l.hud.statusBars.push_back(statusBar);
  DealAndMark(l, bar, w, h);
}

// The frames of the free cells and the foundations: the table owns the slots, the HUD only
// draws the felt recess they sit in. They are placed by PlaceSlotFrames, as the hand setting has it.
void SlotFrames(Layout& l) {
  HUDController::SlotMarks marks;
  marks.portrait = l.portrait;
  const Vec2 card = l.portrait ? table::TableGeometry::kSizeCardPortrait : table::TableGeometry::kSizeCardLandSpace;
  for (const bool cells : {false, true}) {
    // Frames and aces are made at the origin, the frames with no size at all, and look right only
    // after PlaceSlotFrames has run. That method finds them through slotMarks, so a frame left out
    // of the struct would never be placed.
    Node* frame = widgets::Rounded(l.root, cells ? "FreeCellsFrame" : "FoundationsFrame", {0, 0}, {0, 0},
                                   Color::Black().WithAlpha(0.16f), 26);
    frame->GetComponent<platform::RoundedRect>()->SetOutline(
        platform::RoundedRect::Outline{Color::White().WithAlpha(0.14f), 3});
    frame->SetTouchable(false);
    (cells ? marks.freeCellsFrame : marks.foundationsFrame) = frame;
  }
  // A faint ace in each foundation slot tells them from the plain free cells.
  for (int i = 0; i < 4; ++i) {
    platform::Text* ace = widgets::Label(l.root, "FoundationMark" + std::to_string(i), "A", {0, 0}, card,
                                         {card.y * 0.42f, Color::White().WithAlpha(0.22f), true});
    ace->GetNode().SetTouchable(false);
    marks.aces.push_back(&ace->GetNode());
  }
  l.hud.slotMarks.push_back(marks);
}

void BottomPanel(Layout& l) {
  HUDController& hud = l.hud;
  Node* panel = nullptr;
  Vec2 shown;
  Vec2 hidden;
  if (l.portrait) {
    shown = {0, -kPortraitH / 2 + kPanelHeight / 2};
    hidden = {shown.x, shown.y - kPanelHeight + 50};
    panel = widgets::Rounded(l.root, "BottomPanel", shown, {kPortraitW, kPanelHeight}, style::BarFill(), 0);
  } else {
    shown = kStripShown;
    hidden = {shown.x + kStripTravel, shown.y};
    panel = widgets::Rounded(l.root, "BottomPanelLandscape", shown, {kStripWidth, kLandH - kLandBarHeight},
                             style::BarFill(), 0);
  }
  auto* slider = panel->AddComponent<HideBottomPanelAnim>(shown, hidden);
  (l.portrait ? hud.bottomPanel : hud.bottomPanelLandscape) = slider;
  // Nine buttons (with Auto shown) share the panel's length; ArrangeBottomPanel shrinks them to fit.
  const Vec2 buttonSize = l.portrait ? Vec2{164, kPortraitButtonHeight} : Vec2{150, 150};
  auto add = [&](const char* name, const char* icon, const widgets::TaggedText& caption, std::function<void()> onClick) {
    return HudButton(panel, name, icon, caption, {0, 0}, buttonSize, std::move(onClick));
  };
  hud.buttonsAction.push_back(add("Menu", UiSprites::kIconMenu, hud_texts::kMenu, [&hud] { hud.OnBackToMenuPressed(); }));
  hud.buttonsAction.push_back(add("Play", UiSprites::kIconPlay, hud_texts::kPlay, [&hud] { hud.OnNewPressed(); }));
  hud.buttonsAction.push_back(
      add("Calendar", UiSprites::kIconCalendar, hud_texts::kCalendar, [&hud] { hud.OnCalendarPressed(); }));
  hud.buttonsAction.push_back(add("Undo", UiSprites::kIconUndo, hud_texts::kUndo, [&hud] { hud.OnUndoPressed(); }));
  hud.undoButtons.push_back(&hud.buttonsAction.back()->GetNode());
  hud.buttonsAction.back()->sound.buttonSoundType = storage::ButtonSoundType::Undo;
  hud.buttonsAction.push_back(add("Redo", UiSprites::kIconRedo, hud_texts::kRedo, [&hud] { hud.OnRedoPressed(); }));
  hud.buttonsAction.back()->sound.buttonSoundType = storage::ButtonSoundType::Undo;
  UiButton* rewind = add("BackToWinnable", UiSprites::kIconUndo, hud_texts::kRewind, [&hud] { hud.OnBackToWinnablePressed(); });
  rewind->GetNode().GetComponent<platform::RoundedRect>()->SetColor(Color::FromHex(0xB5483A));
  rewind->GetNode().SetActive(false);
  hud.buttonBackToWinnable.push_back(&rewind->GetNode());
  hud.buttonsAction.push_back(rewind);
  UiButton* autoButton = add("AutoComplete", UiSprites::kIconAuto, hud_texts::kAuto, [&hud] { hud.OnPressAutoComplete(); });
  autoButton->GetNode().GetComponent<platform::RoundedRect>()->SetColor(Color::FromHex(0x2C9C4B));
  autoButton->GetNode().SetActive(false);
  hud.buttonAutoComplete.push_back(&autoButton->GetNode());
  hud.buttonsAction.push_back(add("Hint", UiSprites::kIconHint, hud_texts::kHint, [&hud] { hud.OnHintsPressed(); }));
  hud.buttonsAction.back()->sound.buttonSoundType = storage::ButtonSoundType::Hint;
  hud.buttonsAction.push_back(add("Manual", UiSprites::kIconManual, hud_texts::kRules, [&hud] { hud.OnManualPressed(); }));
  hud.buttonsAction.push_back(
      add("Settings", UiSprites::kIconSettings, hud_texts::kSettings, [&hud] { hud.OnOptionsPressed(); }));
  HUDLayout::ArrangeBottomPanel(*panel, l.portrait);

  // The handle stays in sight when the panel is away.
  const Vec2 handlePos = l.portrait ? Vec2{0, kPanelHeight / 2 - 8} : Vec2{-kStripWidth / 2 + 14, 0};
  const Vec2 handleSize = l.portrait ? Vec2{140, 30} : Vec2{20, 160};
  Node* handle = widgets::Rounded(panel, kToggleName, handlePos, handleSize, Color::White().WithAlpha(0.22f), 18);
  handle->AddComponent<UiButton>([&hud] { hud.ToggleBottomPanel(); });

  Node* spacer = widgets::Box(l.root, l.portrait ? "AdsOffsetPort" : "AdsOffsetLand", {0, 0}, {0, 0});
  (l.portrait ? hud.adsOffsetPort : hud.adsOffsetLand) = spacer;
}

Node* BuildLayout(HUDController& hud, platform::World& world, Node* hudRoot, bool portrait) {
  Node* root = hudRoot->CreateChild(portrait ? "Portrait" : "Landscape");
  Layout l{hud, world, root, portrait};
  SlotFrames(l);
  TopBar(l);
  BottomPanel(l);
  return root;
}

// A notice over the table: a dark rounded card with white text; a tap dismisses it.
Node* Notice(Node* parent, const std::string& name, Vec2 size, const std::string& text, platform::Text** label) {
  // Notices are built once, start hidden and are shown again as needed. A tap only deactivates the
  // node, so the pointers the HUD keeps stay usable.
  Node* notice = widgets::Rounded(parent, name, {0, 0}, size, Color::FromHex(0x10231A, 0.92f), 40);
  notice->GetComponent<platform::RoundedRect>()->SetOutline(platform::RoundedRect::Outline{style::Gold(), 3});
  platform::Text* t = widgets::Label(notice, "Text", text, {0, 0}, {size.x - 80, size.y - 30},
                                     {42, Color::White(), false, platform::HAlign::Center, true});
  // The caller passes a pointer to receive the label when the text is to be changed or localized,
  // and may pass null when it has no use for it.
  if (label) *label = t;
  notice->AddComponent<UiButton>([notice] { notice->SetActive(false); });
  notice->SetActive(false);
  return notice;
}

// The playback controls of a solution: five buttons over the button panel, where no card goes, and
// above the cards (the overlay is drawn after the table). PlaceMenus lays them out for the
// orientation: a row over the bottom panel, a column over the landscape strip.
// A replay adds step back and step forward, so the row is narrower for it.
constexpr int kSolutionButtons = 7;
constexpr float kSolutionGap = 24.0f;
constexpr Vec2 kSolutionButtonPortrait{200, 110};
constexpr Vec2 kReplayButtonPortrait{170, 110};
constexpr Vec2 kSolutionButtonLandscape{140, 110};

Node* SolutionBar(HUDController& hud, Node* overlay) {
  Node* bar = widgets::Rounded(overlay, "SolutionBar", {0, 0}, {0, 0}, style::BarFill(), 36);
  struct Entry {
    const char* name;
    widgets::TaggedText caption;  // the speeds carry no tag: "2x" reads the same everywhere
    std::function<void()> action;
  };
  const Entry entries[] = {
      {"SolutionBack", {"", "\u25C0"}, [&hud] { hud.OnStepBackPressed(); }},
      {"SolutionPlay", hud_texts::kPlay, [&hud] { hud.OnPlaySolutionPressed(); }},
      {"SolutionPause", hud_texts::kPause, [&hud] { hud.OnPauseSolutionPressed(); }},
      {"SolutionX2", {"", "2x"}, [&hud] { hud.OnX2SolutionPressed(); }},
      {"SolutionX3", {"", "3x"}, [&hud] { hud.OnX3SolutionPressed(); }},
      {"SolutionForward", {"", "\u25B6"}, [&hud] { hud.OnStepForwardPressed(); }},
      {"SolutionExit", hud_texts::kExit, [&hud] { hud.OnExitSolutionPressed(); }},
  };
  for (int i = 0; i < kSolutionButtons; ++i) {
    Node* button = widgets::Rounded(bar, entries[i].name, {0, 0}, kSolutionButtonPortrait,
                                    i == kSolutionButtons - 1 ? Color::FromHex(0xC0392B) : Color::White().WithAlpha(0.16f), 30);
    platform::Text* caption = widgets::Label(button, "Caption", entries[i].caption.text, {0, 1}, kSolutionButtonPortrait,
                                             {40, Color::White(), true});
    caption->GetNode().SetTouchable(false);
    if (*entries[i].caption.tag) widgets::Localize(caption, entries[i].caption.tag);
    button->AddComponent<UiButton>(entries[i].action);
    // The steps are a replay's alone.
    if (i == 0 || i == kSolutionButtons - 2) button->SetActive(false);
  }
  bar->SetActive(false);
  return bar;
}

PopUpWindow* PlayMenu(Node* overlay, platform::World& world) {
  Node* window = widgets::Box(overlay, "PlayMenu", {0, 0}, {620, 0});
  auto* menu = window->AddComponent<PopUpWindow>();
  menu->stackSlots = true;
  menu->rowHeight = 112;
  menu->padding = 26;
  menu->portraitYoffset = 400;
  menu->lanscapeYoffset = 300;
  Node* background = widgets::Box(window, "Background", {0, 0}, {620, 400});
  background->AddComponent<platform::Image>(UiSprites::Panel(world, {620, 960}, 0));
  menu->height = background;
  for (std::size_t i = 0; i < HUDController::kPlayMenuEntries; ++i) {
    Node* slot = widgets::Rounded(window, "Slot" + std::to_string(i), {0, 0}, {560, 100}, style::Row(), 28);
    platform::Text* title = widgets::Label(slot, "Title", "", {0, 2}, {540, 100}, {46, style::Ink(), true});
    auto* button = slot->AddComponent<PopUpButton>(title);
    button->colorSelected = style::Ink();
    menu->popUpButtons.push_back(button);
  }
  window->SetActive(false);
  return menu;
}

// The numbered-deal panel: portrait stacks the field over its two buttons; landscape sets the
// field and its hint beside the buttons, one over the other, in a wide short panel.
constexpr Vec2 kDealPanelPortrait{1100, 800};
constexpr Vec2 kDealPanelLandscape{1800, 620};

PopUpWindow* NumberedDealWindow(HUDController& hud, Node* overlay, platform::World& world) {
  Node* window = widgets::Box(overlay, "NumberedDeal", {0, 0}, world.CanvasSize());
  widgets::Backdrop(window, world);
  const Vec2 size = kDealPanelPortrait;
  Node* panel = widgets::Panel(window, world, size, hud_texts::kNumberedDealTitle.text);
  widgets::LocalizeTitle(panel, hud_texts::kNumberedDealTitle.tag);
  auto* menu = window->AddComponent<PopUpWindow>();
  menu->height = panel;
  menu->portraitYoffset = static_cast<int>(size.y);
  menu->lanscapeYoffset = static_cast<int>(kDealPanelLandscape.y);

  Node* field = widgets::Rounded(panel, "Field", {0, 0}, {640, 150}, Color::White(), 30);
  field->GetComponent<platform::RoundedRect>()->SetOutline(platform::RoundedRect::Outline{style::Felt(), 5});
  platform::Text* digits = widgets::Label(field, "Text", "", {0, 0}, {600, 150}, {80, style::Ink(), true});
  hud.seedInput = field->AddComponent<InputField>(digits, 7, true);
  hud.customSeedField = std::make_unique<control::CustomSeedField>(storage::GameSettings::instance(), *hud.seedInput);
  control::CustomSeedField* seedField = hud.customSeedField.get();
  hud.seedInput->onValueChanged = [seedField](const std::string& text) { seedField->SetCustomSeed(text); };
  widgets::Localize(widgets::Label(panel, "Hint", hud_texts::kDealNumberHint.text, {0, 0}, {size.x - 120, 70},
                                   {style::kSmallSize, style::InkSoft()}),
                    hud_texts::kDealNumberHint.tag);

  const widgets::TaggedText names[] = {hud_texts::kClose, hud_texts::kDeal};
  const int colors[] = {0, 2};
  for (int i = 0; i < 2; ++i) {
    UiButton* made = widgets::Button(panel, names[i].text, names[i].text, colors[i], {0, 0}, {});
    widgets::Localize(made, names[i].tag);
    Node& slot = made->GetNode();
    slot.RemoveComponent(made);
    auto* button = slot.AddComponent<PopUpButton>(widgets::Caption(&slot));
    menu->popUpButtons.push_back(button);
  }
  // Enter presses Deal, on the number the field shows.
  hud.seedInput->onEndEdit = [menu](const std::string&) {
    PopUpButton* deal = menu->popUpButtons.back();
    if (menu->isOpened() && deal->action) deal->action();
  };
  window->SetActive(false);
  return menu;
}

void Overlay(HUDController& hud, platform::World& world) {
  Node* overlay = world.Root().CreateChild("HUDOverlay");
  overlay->SetSize(world.CanvasSize());
  hud.AdoptOverlay(overlay);

  hud.triggerFull = widgets::Box(overlay, "TriggerFull", {0, 0}, {4000, 4000});
  hud.triggerFull->AddComponent<InputCatcher>([&hud] { hud.triggerClick(); });
  hud.triggerFull->SetActive(false);
  hud.triggerLess = widgets::Box(overlay, "TriggerLess", {0, 0}, {0, 0});
  hud.triggerLess->AddComponent<InputCatcher>([&hud] { hud.triggerClick(); });
  hud.triggerLess->SetActive(false);

  platform::Text* hintLabel = nullptr;
  hud.hintsShow.push_back(Notice(overlay, "HintsShow", {1300, 230}, "", &hintLabel));
  hud.textsHint.push_back(hintLabel);
  platform::Text* noMoves = nullptr;
  hud.noHintsDetected.push_back(Notice(overlay, "NoHints", {760, 130}, hud_texts::kNoMoves.text, &noMoves));
  widgets::Localize(noMoves, hud_texts::kNoMoves.tag);

  hud.popUpWindow = PlayMenu(overlay, world);
  hud.solutionBar = SolutionBar(hud, overlay);
  hud.numberedDealWindow = NumberedDealWindow(hud, overlay, world);
}

}  // namespace

HUDController& HUDLayout::Build(platform::World& world, storage::GameSettings& settings) {
  UiSprites::Ensure(world);
  Node* root = world.Root().CreateChild("HUD");
  root->SetSize(world.CanvasSize());
  root->SetTouchable(false);
  auto* hud = root->AddComponent<HUDController>(settings);
  hud->portraitLayout = BuildLayout(*hud, world, root, true);
  hud->landSpaceLayout = BuildLayout(*hud, world, root, false);
  auto* orientation = root->AddComponent<SmartOrientationHUD>(*hud);
  orientation->portraitOnlyObjects = {hud->portraitLayout};
  orientation->landscapeOnlyObjects = {hud->landSpaceLayout};
  Overlay(*hud, world);
  PlaceSlotFrames(*hud, settings.isHandSet, settings.cardSlot);
  hud->VisibleLayout(true);
  hud->SetBarsVisibility(settings.isMoveTimeSet, settings.isMoveTimeSet, true);
  const bool portrait = world.GetOrientation() == platform::Orientation::Portrait;
  ArrangeNumberedDeal(*hud, portrait);
  PlaceMenus(*hud, portrait);
  return *hud;
}

void HUDLayout::ArrangeBottomPanel(Node& panel, bool portrait) {
  std::vector<Node*> buttons;
  for (const auto& child : panel.Children()) {
    if (child->ActiveSelf() && child->Name() != kToggleName && child->GetComponent<UiButton>()) {
      buttons.push_back(child.get());
    }
  }
  // Equal pitch across the panel's length, less a margin at each end; a landscape column keeps
  // its buttons close together when there are few, and its ends short, so that nine buttons (Auto
  // or Rewind shown) keep captions that can be read.
  const float length = portrait ? panel.Size().x - 80 : panel.Size().y - 24;
  const float n = static_cast<float>(buttons.size());
  const float pitch = portrait ? length / n : std::min(220.0f, length / n);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const float offset = (static_cast<float>(i) - (n - 1) / 2) * pitch;
    // Buttons that would touch shrink together, a small gap kept between them.
    const float extent = portrait ? buttons[i]->Size().x : buttons[i]->Size().y;
    buttons[i]->SetLocalScale(extent > 0 ? std::min(1.0f, (pitch - 8) / extent) : 1.0f);
    if (portrait) {
      buttons[i]->SetLocalPosition(offset, kPortraitButtonY);
    } else {
      buttons[i]->SetLocalPosition(kLandscapeButtonX, -offset);
    }
  }
}

void HUDLayout::PlaceSlotFrames(HUDController& hud, bool leftHanded, int freeCells) {
  using table::TableGeometry;
  const platform::World* world = hud.GetWorld();
  const Vec2 canvas = world ? world->CanvasSize() : Vec2{kLandW, kLandH};
  for (const HUDController::SlotMarks& marks : hud.slotMarks) {
    // The frames follow the piles' own frame in this canvas.
    const TableGeometry::PileFrame piles = TableGeometry::Frame(marks.portrait, canvas);
    const auto onCanvas = [&piles](Vec2 at) { return piles.shift + at * piles.zoom; };
    const Vec2 card = marks.portrait ? TableGeometry::kSizeCardPortrait : TableGeometry::kSizeCardLandSpace;
    for (const bool cells : {false, true}) {
      auto at = [&](int i) {
        return cells ? TableGeometry::FreeCellPosition(i, marks.portrait, leftHanded)
                     : TableGeometry::FoundationPosition(i, marks.portrait, leftHanded);
      };
      Node* frame = cells ? marks.freeCellsFrame : marks.foundationsFrame;
      if (frame == nullptr) continue;
      const TableGeometry::SlotRange shown =
          cells ? TableGeometry::ShownFreeCells(freeCells, marks.portrait, leftHanded) : TableGeometry::SlotRange{};
      const Vec2 first = at(shown.first);
      const Vec2 last = at(shown.last);
      const Vec2 centre = onCanvas({(first.x + last.x) / 2, (first.y + last.y) / 2});
      frame->SetLocalPosition(centre.x, centre.y);
      const Vec2 pad = TableGeometry::kStackFramePad * 2;
      frame->SetSize(Vec2{std::abs(last.x - first.x) + card.x + pad.x, std::abs(last.y - first.y) + card.y + pad.y} *
                     piles.zoom);
      if (cells) continue;
      for (std::size_t i = 0; i < marks.aces.size(); ++i) {
        const Vec2 slot = onCanvas(at(static_cast<int>(i)));
        marks.aces[i]->SetLocalPosition(slot.x, slot.y);
        marks.aces[i]->SetLocalScale(piles.zoom);
      }
    }
  }
}

// Moves the landscape bar and strip out to the edges of a canvas larger than the reference.
// PlaceMenus uses the same reach, so after a resize both are needed for the menus to line up with
// the strip.
void HUDLayout::FitLandscapeCanvas(HUDController& hud) {
  const Vec2 reach = LandscapeReach(hud.GetWorld());
  if (hud.landSpaceLayout) {
    if (Node* bar = hud.landSpaceLayout->FindChild("TopPanel")) {
      bar->SetSize({kLandW + 2 * reach.x, bar->Size().y});
      bar->SetLocalPosition(0, kLandH / 2 - kLandBarHeight / 2 + reach.y);
      for (const char* name : {"Mode", "DealNumber"}) {
        // The pieces are children of the bar, whose centre stays at x 0, so they must be moved
        // outwards themselves. With a reach of 120 the pill goes from -1150 to -1270, still 130
        // from the bar's end at -1400.
        if (Node* n = bar->FindChild(name)) n->SetLocalPosition(-kLandW / 2 + kPillFromLeft - reach.x, n->LocalPosition().y);
      }
      if (Node* mark = bar->FindChild("WinnableMark")) {
        mark->SetLocalPosition(kLandW / 2 - kMarkFromRight + reach.x, mark->LocalPosition().y);
      }
    }
  }
  if (HideBottomPanelAnim* strip = hud.bottomPanelLandscape) {
    // The strip runs from the bar to the bottom edge; its centre stays where it was.
    Node& panel = strip->GetNode();
    const float length = kLandH - kLandBarHeight + 2 * reach.y;
    // The exact comparison is enough because an unchanged canvas yields the same length from the
    // same sum. The buttons are spread again only when the length has really changed.
    if (panel.Size().y != length) {
      panel.SetSize({kStripWidth, length});
      ArrangeBottomPanel(panel, false);
    }
    strip->openedAnchor = {kStripShown.x + reach.x, kStripShown.y};
    strip->closedAnchor = {strip->openedAnchor.x + kStripTravel, kStripShown.y};
    // While a slide is under way only the anchors change and the position is left to the
    // animation. Otherwise the strip is put at once on the anchor for its open or closed state.
    if (!strip->anim) {
      const Vec2 at = strip->is_open ? strip->openedAnchor : strip->closedAnchor;
      panel.SetLocalPosition(at.x, at.y);
    }
  }
}

void HUDLayout::ArrangeNumberedDeal(HUDController& hud, bool portrait) {
  PopUpWindow* menu = hud.numberedDealWindow;
  platform::World* world = hud.GetWorld();
  // Both buttons are read by index below, so a window with fewer than two is left as it is, as is
  // a HUD that has no window or world yet.
  if (!menu || !menu->height || !world || menu->popUpButtons.size() < 2) return;
  const Vec2 size = portrait ? kDealPanelPortrait : kDealPanelLandscape;
  widgets::ResizePanel(menu->GetNode(), *world, size);
  Node* panel = menu->height;
  Node* field = panel->FindChild("Field");
  Node* hint = panel->FindChild("Hint");
  Node& close = menu->popUpButtons[0]->GetNode();
  Node& deal = menu->popUpButtons[1]->GetNode();
  if (!field || !hint) return;
  if (portrait) {
    field->SetLocalPosition(0, 130);
    hint->SetLocalPosition(0, -10);
    hint->SetSize({size.x - 120, hint->Size().y});
    // With a panel 800 high the buttons sit at -260, side by side, below the hint at -10 and the
    // field at 130.
    close.SetLocalPosition(-250, -size.y / 2 + 140);
    deal.SetLocalPosition(250, -size.y / 2 + 140);
    return;
  }
  // Under the header, the field with its hint on the left and the buttons on the right, Deal on top.
  constexpr float kFieldX = -330.0f;
  constexpr float kButtonsX = 520.0f;
  field->SetLocalPosition(kFieldX, -10);
  hint->SetLocalPosition(kFieldX, -160);
  // The hint is narrowed to 1000 so that, centred at -330, it runs from -830 to 170 and stays
  // inside the 1800 wide panel, whose left edge is at -900.
  hint->SetSize({1000, hint->Size().y});
  deal.SetLocalPosition(kButtonsX, -10);
  close.SetLocalPosition(kButtonsX, -170);
}

void HUDLayout::ArrangeSolutionBar(Node& bar, bool portrait) {
  int shown = 0;
  for (const auto& child : bar.Children()) shown += child->ActiveSelf() ? 1 : 0;
  const Vec2 button = portrait ? (shown > 5 ? kReplayButtonPortrait : kSolutionButtonPortrait) : kSolutionButtonLandscape;
  const float pitch = (portrait ? button.x : button.y) + kSolutionGap;
  const float length = static_cast<float>(shown) * pitch + kSolutionGap;
  bar.SetSize(portrait ? Vec2{length, button.y + 40} : Vec2{button.x + 20, length});
  int i = 0;
  for (const auto& child : bar.Children()) {
    if (!child->ActiveSelf()) continue;
    const float offset = (static_cast<float>(i++) - static_cast<float>(shown - 1) / 2.0f) * pitch;
    child->SetLocalPosition(portrait ? offset : 0.0f, portrait ? 0.0f : -offset);
    child->SetSize(button);
    if (Node* caption = child->FindChild("Caption")) caption->SetSize(button);
  }
}

void HUDLayout::PlaceMenus(HUDController& hud, bool portrait) {
  const Vec2 reach = portrait ? Vec2{} : LandscapeReach(hud.GetWorld());
  const float top = portrait ? kPortraitH / 2 - kBarHeight : kLandH / 2 - kLandBarHeight + reach.y;
  const float bottom = portrait ? -kPortraitH / 2 + kPanelHeight : -kLandH / 2 - reach.y;
  const float right = portrait ? kPortraitW / 2 : kLandW / 2 - kStripWidth + reach.x;
  const float left = portrait ? -kPortraitW / 2 : -kLandW / 2 - reach.x;
  if (hud.triggerLess) {
    hud.triggerLess->SetLocalPosition((left + right) / 2, (top + bottom) / 2);
    hud.triggerLess->SetSize({right - left, top - bottom});
  }
  if (hud.popUpWindow) {
    Node& menu = hud.popUpWindow->GetNode();
    if (portrait) {
      menu.SetLocalPosition(-kPortraitW / 2 + 340, bottom + 14);
    } else {
      menu.SetLocalPosition(right - 340, bottom + 40);
    }
    // Up to the top bar, with a margin: the menu's rows close up rather than pass it.
    hud.popUpWindow->maxHeight = top - menu.LocalPosition().y - 20;
  }
  if (hud.solutionBar) {
    // Over the button panel's place (the strip's, in landscape) whether the panel is out or away.
    const Vec2 panelCentre = portrait ? Vec2{0, -kPortraitH / 2 + kPanelHeight / 2}
                                      : Vec2{kStripShown.x + reach.x + kLandscapeButtonX, kStripShown.y};
    hud.solutionBar->SetLocalPosition(panelCentre.x, panelCentre.y);
    ArrangeSolutionBar(*hud.solutionBar, portrait);
  }
  const float noticeY = bottom + 170;
  for (Node* n : hud.hintsShow) n->SetLocalPosition(0, noticeY);
  for (Node* n : hud.noHintsDetected) n->SetLocalPosition(0, noticeY);
}

}  // namespace ui
