#pragma once

#include <functional>
#include <string>

namespace platform {
class INativeDialog;
class Node;
}  // namespace platform

namespace control {
class GameFlowDispatcher;
class IStageHUD;
class IStageSettings;
}

namespace table {
class ITableLook;
class ITableSaveData;
}
namespace control {
struct GameRecord;
}

namespace ui {

// What the windows need from the rest of the game. The game controller fills these in when it
// wires the scene; every one may stay empty (the window then does without it).
struct WindowServices {
  // The saved move list the win window empties.
  table::ITableSaveData* tableSave = nullptr;
  // The table behind the windows, which shows a changed setting or picture at once; nullptr: no
  // table to show it on.
  table::ITableLook* tableLook = nullptr;
  // The game controller as the settings reach it; nullptr: no game to tell.
  control::IStageSettings* stage = nullptr;
  // The scene's routes between the table, the menu, the calendar and the settings; nullptr: the
  // windows that move the player on do nothing.
  control::GameFlowDispatcher* flow = nullptr;
  // The HUD over the table, which the win and calendar windows show or trim; nullptr: no HUD.
  control::IStageHUD* hud = nullptr;
  // The orientation handler's vertical flag; empty: the world's orientation decides.
  std::function<bool()> isVertical;
  // Writes the settings record; empty: PlayerPrefAPI::Set.
  std::function<void()> saveSettings;
  // The manual's review entry: the review pop-up in its plain form; empty: no such entry.
  std::function<void()> reviewApp;
  // Whether the device counts as a tablet (the settings' orientation options); empty: the
  // settings' own tablet check.
  std::function<bool()> isTablet;
  // The game runs in a desktop window: its messages say click, and name the desktop's programs
  // (a phone's say tap, and name its apps).
  bool desktop = true;
  // The system's own dialog (SDL's message box on the desktop); nullptr: the game's dialog window.
  platform::INativeDialog* nativeDialog = nullptr;
  // Opens the shipped privacy-policy page; empty: no such entry works.
  std::function<void()> openPrivacyPolicy;
  // Opens a web or mail address; empty: the feedback mail cannot be written.
  std::function<void(const std::string&)> openUrl;
  // The body of the feedback mail (version, device, language); empty: an empty body.
  std::function<std::string()> feedbackBody;
  // Told of each window the stack shows (spoken feedback says it); empty: nobody is.
  std::function<void(platform::Node& window)> windowShown;

  // Plays a finished game of the history again on the table; empty: the history page offers no
  // replay.
  std::function<void(const control::GameRecord&)> replayGame;

  // Writes the settings record through saveSettings, or PlayerPrefAPI::Set without it.
  void SaveSettings() const;
};

}  // namespace ui
