/*
 * Maps window template names to the functions that fill an empty window node with its subtree.
 * RegisterBuiltIn loads the map from the screens' own static builders, and a lookup by name then
 * yields the function to run. Registration has to come before lookup, because an unknown name
 * gives nullptr.
 */
#include "ui/WindowTemplates.h"

#include <utility>

#include "ui/calendar/CalendarScreen.h"
#include "ui/windows/CollectionWindowScreen.h"
#include "ui/windows/DialogWindowScreen.h"
#include "ui/windows/InputWindowScreen.h"
#include "ui/windows/LanguageSelection.h"
#include "ui/windows/ManualPages.h"
#include "ui/windows/ManualScreen.h"
#include "ui/windows/MenuWindowScreen.h"
#include "ui/windows/PanelControl.h"
#include "ui/windows/PictureChooserScreen.h"
#include "ui/windows/ResultWindowScreen.h"
#include "ui/windows/SettingsScreen.h"
#include "ui/windows/StatsScreen.h"
#include "ui/windows/WinWindowsScreen.h"

namespace ui {

// Registering a name again replaces its builder, so a later call can override a built-in one.
void WindowTemplates::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

// The pointer refers into the map: it stays valid while other names are added, but registering
// this name again changes the builder behind it.
const WindowTemplates::Builder* WindowTemplates::Find(const std::string& name) const {
  const auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

void WindowTemplates::RegisterBuiltIn() {
  Register("StatsPref", StatsScreen::BuildTemplate);
  Register(SettingsScreen::kTemplate, SettingsScreen::BuildTemplate);
  Register(PlayBackgroundScreen::kTemplate, PlayBackgroundScreen::BuildTemplate);
  Register(CardBackScreen::kTemplate, CardBackScreen::BuildTemplate);
  Register(CardFaceScreen::kTemplate, CardFaceScreen::BuildTemplate);
  Register(LanguageSelection::kTemplate, LanguageSelection::BuildTemplate);
  Register(PanelControl::kTemplate, PanelControl::BuildTemplate);
  Register("ManualPref", ManualScreen::BuildTemplate);
  for (const ManualPage& page : ManualPages::All()) {
    // Copied into the lambda, so each page's builder still knows its own page after the loop has
    // moved on.
    const std::string name = page.templateName;
    Register(name, [name](platform::Node& window) { ManualScreen::BuildPage(window, name); });
  }
  Register("DialogPref", DialogWindowScreen::BuildTemplate);
  Register("InputPref", InputWindowScreen::BuildTemplate);
  Register("CollectionPref", CollectionWindowScreen::BuildTemplate);
  Register("ResultPref", ResultWindowScreen::BuildTemplate);
  Register("WinPref", WinWindowsScreen::BuildTemplate);
  Register("MenuPref", MenuWindowScreen::BuildTemplate);
  Register(CalendarScreen::kTemplate, CalendarScreen::BuildTemplate);
}

}  // namespace ui
