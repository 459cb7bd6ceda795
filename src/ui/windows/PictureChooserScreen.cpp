/*
 * Shows a grid of pictures to choose from and stores the chosen index as a setting. BuildFrame
 * registers the view with WindowLayout, and Start or a later layout calls ShowPictures, which
 * spawns the panels and marks the current choice. A press goes to GeneralClick, which moves the
 * mark, saves the setting and refreshes the table. The index ties it together: a picture's place
 * in the list is also its place in panelControl and the value stored.
 */
#include "ui/windows/PictureChooserScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/SpriteRegistry.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "storage/Sound.h"
#include "table/ITableLook.h"
#include "ui/PopUpManager.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PanelControl.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {
constexpr const char* kTag = "[Chooser] ";
constexpr float kGap = 40.0f;
}  // namespace

void PictureChooserScreen::Start() {
  if (started_) return;
  started_ = true;
  ShowPictures();
}

void PictureChooserScreen::ShowPictures() {
  int current = -1;
  // Reading the choice comes after spawning, so if only that fails the pictures are up with none
  // marked.
  try {
    SpawnPanels(storage::ArtChoice::Pictures(kind_));
    current = storage::ArtChoice::Chosen(kind_);
  } catch (const std::exception& e) {
    // Without its list the window stays empty rather than take the game down.
    platform::Log::Error(kTag, e.what());
    return;
  }
  // The stored index may not fit the list, and a panel that failed to spawn is null, so both are
  // checked before marking.
  if (current >= 0 && current < static_cast<int>(panelControl.size())) {
    if (PanelControl* chosen = panelControl[static_cast<std::size_t>(current)]) chosen->SetActive(true);
  }
}

// The first picture with a known sprite sets the ratio for the whole grid. The fallback of 1 gives
// square cells and keeps the divisor in SpawnPanels above zero.
float PictureChooserScreen::AspectRatio(const std::vector<std::string>& pictures) const {
  const platform::World* world = GetWorld();
  for (const std::string& name : pictures) {
    const platform::Sprite* sprite = world ? world->Sprites().Find(name) : nullptr;
    if (sprite && sprite->Aspect() > 0) return sprite->Aspect();
  }
  return 1.0f;
}

void PictureChooserScreen::SpawnPanels(const std::vector<std::string>& pictures) {
  PopUpManager* manager = PopUpManager::instance();
  if (!manager || !parentConteinerRT) return;
  // Drops the pointers to the former panels and gives each picture a slot, so indices still match
  // when a panel can't be spawned.
  panelControl.assign(pictures.size(), nullptr);
  // As many columns as keep the cells within the container, rows filled left to right.
  const platform::Vec2 area = parentConteinerRT->Size();
  const int n = static_cast<int>(pictures.size());
  const float aspect = AspectRatio(pictures);
  int bestColumns = 1;
  float bestWidth = 0;
  // Tries each column count and keeps the one with the widest cell. Six square pictures in 1040 by
  // 800 get 240 with two columns, 320 with three and 230 with four, so three wins. On a tie the
  // smaller count stays.
  for (int columns = 1; columns <= std::max(1, n); ++columns) {
    // Rounds up, so a part-filled row counts: seven pictures in three columns need three rows.
    const int rows = (n + columns - 1) / columns;
    const float byWidth = (area.x - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const float byHeight = ((area.y - kGap * static_cast<float>(rows - 1)) / static_cast<float>(rows)) * aspect;
    const float width = std::min(byWidth, byHeight);
    if (width > bestWidth) {
      bestWidth = width;
      bestColumns = columns;
    }
  }
  const platform::Vec2 cell{bestWidth, bestWidth / aspect};
  const int rows = (n + bestColumns - 1) / bestColumns;
  for (int i = 0; i < n; ++i) {
    const int row = i / bestColumns;
    const int column = i % bestColumns;
    // A short last row is centred by its own count: with five pictures in three columns, the last
    // two sit half a step left and right of the middle.
    const int inRow = std::min(bestColumns, n - row * bestColumns);
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * (cell.x + kGap);
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * (cell.y + kGap);
    platform::Node* holder = widgets::Box(parentConteinerRT, pictures[static_cast<std::size_t>(i)], {x, y}, cell);
    platform::Node* clone = manager->SpawnPref(PanelControl::kTemplate, holder);
    if (!clone) continue;
    clone->SetLocalScale(1.0f);
    auto* control = clone->GetComponent<PanelControl>();
    control->buttonAspectRatio = aspect;
    control->InitButton(pictures[static_cast<std::size_t>(i)], [this, i] { GeneralClick(i); });
    control->SetActive(false);
    panelControl[static_cast<std::size_t>(i)] = control;
  }
}

void PictureChooserScreen::GeneralClick(int index) {
  if (index < 0 || index >= static_cast<int>(panelControl.size())) return;
  // Sound is only an extra: a failure is logged and the choice still goes through.
  if (storage::GameSettings::instance().isSoundSet) {
    try {
      storage::Sound::instance().Up();
    } catch (const std::exception& e) {
      platform::Log::Error(kTag, e.what());
    }
  }
  for (PanelControl* control : panelControl) {
    if (control) control->SetActive(false);
  }
  if (PanelControl* chosen = panelControl[static_cast<std::size_t>(index)]) chosen->SetActive(true);
  // This is a reference to the stored value, so the assignment below changes the setting itself.
  int& setting = storage::ArtChoice::Setting(kind_);
  // Pressing the picture already chosen plays the sound but saves and redraws nothing.
  if (setting == index) return;
  setting = index;
  PopUpManager* manager = PopUpManager::instance();
  if (!manager) return;
  // Kept at once: a choice survives the game being killed while the window is open.
  manager->services.SaveSettings();
  // The faces and the felt change on the table behind at once, however the windows are left.
  table::ITableLook* table = manager->services.tableLook;
  if (table && kind_ == storage::ArtKind::CardFace) table->ChangeCardFace();
  if (table && kind_ == storage::ArtKind::Background) table->ShowBackground();
}

void PictureChooserScreen::OnBack() {
  if (PopUpManager* manager = PopUpManager::instance()) manager->Close();
}

void PictureChooserScreen::BuildFrame(platform::Node& window, PictureChooserScreen& screen, const std::string& title) {
  PictureChooserScreen* s = &screen;
  // A turn of the window lays the pictures out again in the new frame, the chosen one marked.
  WindowLayout::Attach(window, [s, title](platform::Node& w) {
    BuildView(w, *s, title);
    // Before Start the frame stays empty, as Start does the first fill; after that each new frame
    // has to be filled here.
    if (s->started_) s->ShowPictures();
  });
}

void PictureChooserScreen::BuildView(platform::Node& window, PictureChooserScreen& screen, const std::string& title) {
  platform::World& world = *window.GetWorld();
  const platform::Vec2 canvas = window.Size();
  const bool landscape = canvas.x > canvas.y;
  // The panel keeps a margin on small canvases and stops growing on large ones: 2400 by 1080 gives
  // 2280 by 1020, and 1080 by 2400 gives 1020 by 2100.
  const platform::Vec2 size = landscape ? platform::Vec2{std::min(2300.0f, canvas.x - 120), std::min(1360.0f, canvas.y - 60)}
                                        : platform::Vec2{std::min(1340.0f, canvas.x - 60), std::min(2100.0f, canvas.y - 200)};
  widgets::Backdrop(&window, world);
  platform::Node* panel = widgets::Panel(&window, world, size, title);
  window_texts::TagTitle(panel);
  PictureChooserScreen* s = &screen;
  widgets::CloseButton(panel, size, [s] { s->OnBack(); });
  const float bottom = 280;
  // The box is centred between the header and the 280 kept for the foot, with 30 free above and
  // below it.
  screen.parentConteinerRT = widgets::Box(panel, "Pictures", {0, (bottom - style::kHeaderHeight) / 2 - 0},
                                          {size.x - 120, size.y - style::kHeaderHeight - bottom - 60});
  window_texts::Tag(widgets::Button(panel, "Back", "Back", 2, {0, -size.y / 2 + 130}, [s] { s->OnBack(); }));
}

// The three choosers differ here only in their component type and title; BuildFrame does the rest.
void PlayBackgroundScreen::BuildTemplate(platform::Node& window) {
  BuildFrame(window, *window.AddComponent<PlayBackgroundScreen>(), "TABLE");
}

void CardBackScreen::BuildTemplate(platform::Node& window) {
  BuildFrame(window, *window.AddComponent<CardBackScreen>(), "CARD BACK");
}

void CardFaceScreen::BuildTemplate(platform::Node& window) {
  BuildFrame(window, *window.AddComponent<CardFaceScreen>(), "CARD FACES");
}

}  // namespace ui
