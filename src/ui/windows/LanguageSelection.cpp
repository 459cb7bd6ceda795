/*
 * Fills a window with a centred grid of language buttons and keeps the marker on the current one.
 * Start adds the buttons and subscribes to language changes, and OnDestroy ends that subscription.
 * A layout change builds a new panel and, once Start has shown buttons, a new set of them. The
 * subscription walks buttons_ as it is at that moment, so it serves the new set without being made
 * again.
 */
#include "ui/windows/LanguageSelection.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizedText.h"
#include "ui/PopUpManager.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/Localize.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/LanguageButton.h"

namespace ui {
namespace {

using services::localization::LocalizationManager;
using services::localization::LocalizedLanguage;

constexpr float kGap = 30.0f;

}  // namespace

void LanguageSelection::Start() {
  // A second run would add the buttons twice and lose the first subscription's number.
  if (started_) return;
  started_ = true;
  LocalizationManager* manager = LocalizationManager::instance();
  if (manager == nullptr) return;
  const LocalizedLanguage* current = manager->GetCurrentLanguage();
  // Without a current language there is nothing to choose between: the screen stays empty.
  if (current == nullptr) return;
  AddButtons(current->languageCode);
  showsButtons_ = true;
  // The handler holds this screen's pointer, so it must not outlive the screen; the number kept
  // here lets OnDestroy remove it.
  changedSubscription_ = manager->SubscribeLanguageChanged([this](const LocalizedLanguage& language) {
    for (LanguageButton* button : buttons_) button->SetActiveLanguage(language.languageCode);
  });
}

void LanguageSelection::OnDestroy() {
  // Zero stands for no subscription, as when Start found no current language.
  if (changedSubscription_ == 0) return;
  if (LocalizationManager* manager = LocalizationManager::instance()) manager->Unsubscribe(changedSubscription_);
  changedSubscription_ = 0;
}

// Needs a live manager, which is used below without a null check; both callers have just got a
// current language from it. Clearing the list only forgets the old pointers and destroys no nodes.
void LanguageSelection::AddButtons(const std::string& currentCode) {
  buttons_.clear();
  if (languageListContent == nullptr) return;
  for (const LocalizedLanguage& language : LocalizationManager::instance()->allLocalizedLanaguages) {
    if (!language.isLanguageEnabled) continue;
    LanguageButton* button = LanguageButton::Make(languageListContent, language);
    button->GetNode().SetAsLastSibling();
    button->GetNode().SetLocalScale(1.0f);
    button->SetActiveLanguage(currentCode);
    buttons_.push_back(button);
  }
  LayOut();
}

void LanguageSelection::LayOut() {
  // As many columns as the content's width takes, rows from the top, each row centred.
  const platform::Vec2 area = languageListContent->Size();
  const platform::Vec2 cell = LanguageButton::kSize;
  const int n = static_cast<int>(buttons_.size());
  // A row has one gap fewer than cells, so one gap is added to the width first: 1880 gives 1910 /
  // 590, cut to 3 columns. The upper bound is at least 1, because std::clamp needs a range that is
  // not reversed even with no buttons.
  const int columns = std::clamp(static_cast<int>((area.x + kGap) / (cell.x + kGap)), 1, std::max(1, n));
  // Rounds up, so a part-filled row counts: 7 buttons in 3 columns make 9 / 3 = 3 rows.
  const int rows = (n + columns - 1) / columns;
  // Rows closer together when the content is short, never overlapping.
  const float rowStep = std::min(cell.y + kGap, rows > 1 ? (area.y - cell.y) / static_cast<float>(rows - 1) : 0.0f);
  for (int i = 0; i < n; ++i) {
    const int row = i / columns;
    // The last row may be shorter and is centred by its own count: the seventh button of 7 in 3
    // columns is alone, so its x is 0.
    const int inRow = std::min(columns, n - row * columns);
    const float x = (static_cast<float>(i % columns) - static_cast<float>(inRow - 1) / 2) * (cell.x + kGap);
    // Three rows at the full step of 180 stand at 180, 0 and -180. In a height of 500 the step
    // shrinks to (500 - 150) / 2 = 175, and it stops at the button's height of 150. A single row
    // has the factor 0 and stays in the middle.
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * std::max(rowStep, cell.y);
    buttons_[static_cast<std::size_t>(i)]->GetNode().SetLocalPosition(x, y);
  }
}

void LanguageSelection::OnClose() {
  if (PopUpManager* manager = PopUpManager::instance()) manager->Close();
}

void LanguageSelection::BuildTemplate(platform::Node& window) {
  auto* screen = window.AddComponent<LanguageSelection>();
  // A turn of the window lays the languages out again in the new frame, the current one marked.
  WindowLayout::Attach(window, [screen](platform::Node& w) {
    BuildView(w, *screen);
    LocalizationManager* manager = LocalizationManager::instance();
    const LocalizedLanguage* current = manager ? manager->GetCurrentLanguage() : nullptr;
    // Until Start has added the buttons this must not, or Start would put a second set on the same
    // panel.
    if (screen->showsButtons_ && current) screen->AddButtons(current->languageCode);
  });
}

void LanguageSelection::BuildView(platform::Node& window, LanguageSelection& view) {
  LanguageSelection* screen = &view;
  platform::World& world = *window.GetWorld();
  const platform::Vec2 canvas = window.Size();
  const bool landscape = canvas.x > canvas.y;
  // The panel is capped but keeps a margin on smaller canvases: 1920 by 1080 gives 1800 by 1020.
  const platform::Vec2 size = landscape ? platform::Vec2{std::min(2000.0f, canvas.x - 120), std::min(1100.0f, canvas.y - 60)}
                                        : platform::Vec2{std::min(1340.0f, canvas.x - 60), std::min(1200.0f, canvas.y - 200)};
  widgets::Backdrop(&window, world);
  platform::Node* panel = widgets::Panel(&window, world, size, "LANGUAGE");
  if (platform::Node* title = panel->FindChild("Title")) {
    if (auto* text = widgets::Localize(title->GetComponent<platform::Text>(), "txtLanguage")) {
      text->localization.forceUppercase = true;
    }
  }
  widgets::CloseButton(panel, size, [screen] { screen->OnClose(); });
  // Moved down by half the header and made shorter by the header plus 100, so the list keeps 50
  // free both under the header and above the panel's bottom.
  screen->languageListContent = widgets::Box(panel, "Languages", {0, -style::kHeaderHeight / 2},
                                             {size.x - 120, size.y - style::kHeaderHeight - 100});
}

}  // namespace ui
