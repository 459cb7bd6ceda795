#pragma once

#include <span>

#include "ui/widgets/Localize.h"

namespace storage {
class GameSettings;
}

namespace ui {

struct WindowServices;

// One switch of the settings window: the row the window builds for it, the
// setting it shows and flips, and what the game does beyond storing the
// settings once it changed. A new switch is one more entry in
// SettingsRow::All() (its caption in the string tables).
struct SettingsRow {
  // The row's node, by which the window's tests and routes find it.
  const char *name;
  widgets::TaggedText caption;
  bool storage::GameSettings::*setting;
  // Runs after the switch set its setting and before the settings are stored;
  // nullptr: nothing.
  void (*afterChange)(storage::GameSettings &settings,
                      const WindowServices &services);

  // Every switch, top row first.
  static std::span<const SettingsRow> All();
};

} // namespace ui
