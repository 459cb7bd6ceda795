#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/IFlowWindows.h"
#include "platform/LiveInstance.h"
#include "platform/world/Behaviour.h"
#include "ui/CollectionData.h"
#include "ui/PopUpAnimator.h"
#include "ui/PopUpNativeDialog.h"
#include "ui/ResultButtonData.h"
#include "ui/ResultTextLineData.h"
#include "ui/WindowServices.h"
#include "ui/WindowTemplates.h"

namespace platform {
class Node;
class World;
}  // namespace platform

namespace ui {

class BackScreen;

// Every window above the table goes through here: it makes the window from its template, pushes
// it on the stack (which slides it in) and closes the top window when asked. A template already
// open is not opened twice.
class PopUpManager : public platform::Behaviour, public control::IFlowWindows, public platform::LiveInstance<PopUpManager> {
 public:
  using Direction = PopUpAnimator::Direction;

  PopUpManager();
  ~PopUpManager() override;

  // The live manager, or nullptr.
  static PopUpManager* instance();
  // The live manager; on first use makes the "PopUpWindow" object under the world's root with its
  // holder, stack and back key.
  static PopUpManager& Ensure(platform::World& world);

  platform::Node* holder = nullptr;
  PopUpAnimator* animator = nullptr;
  BackScreen* backScreen = nullptr;
  WindowServices services;
  WindowTemplates templates;

  void ShowCenter() override;
  void ShowStats();
  void ShowOtherGames() override;
  void ShowSettings() override;
  void ShowCardBack(std::function<void()> callback);
  void ShowCardFace(std::function<void()> callback);
  void ShowPlayBackground(std::function<void()> callback);
  // The language screen; the callback runs when it closes.
  void ShowLanguage(std::function<void()> callback);
  void ShowManual();
  void ShowRule();
  void ShowControl();
  void ShowScoring();
  void ShowDaily();
  void ShowTips();
  void ShowMenu() override;
  void ShowCalendar() override;
  void ShowWin(std::function<void()> callback);
  void ShowDialog(const std::string& head, const std::string& info, const std::vector<ResultButtonData>& buttons);
  // The same with texts chosen by tag, worded again after a change of language.
  void ShowDialog(Words head, Words info, const std::vector<ResultButtonData>& buttons);
  void ShowResult(const std::string& title, const std::vector<ResultTextLineData>& lines, bool isAwarded,
                  const std::vector<ResultButtonData>& buttons);
  void ShowResult(Words title, const std::vector<ResultTextLineData>& lines, bool isAwarded,
                  const std::vector<ResultButtonData>& buttons);
  void ShowInput(const std::string& head, const std::string& input, const std::string& hint,
                 const std::vector<ResultButtonData>& buttons, std::function<void(const std::string&)> inputCallback);
  void ShowCollection(const std::string& head, const std::vector<CollectionData>& collectionData,
                      const std::vector<ResultButtonData>& buttons);

  // Reports activity, then pushes the window.
  void Show(platform::Node* window, Direction direction, std::function<void()> callback);
  // Reports activity, closes the top window and removes one back-key registration.
  void Close();
  void CloseTopWindow() override { Close(); }
  // The back key with a window open: the window in front does its back action (BackKeyAction),
  // or else closes. False when no window is open.
  bool Back();

  // A new window object from the template, named after it, under the holder; nullptr (logged)
  // when the template has no builder yet.
  platform::Node* SpawnPref(const std::string& templateName, platform::Node* parent);

  // A window open while the window's shape changes is fitted to the new shape.
  void Update() override;

  // The open windows, bottom first, by template name.
  std::vector<std::string> OpenWindows() const;
  bool IsOpen(const std::string& templateName) const { return animator->IsPresentWindowInPopUp(templateName); }

  // The system's dialog given in the services, else the game's own dialog window.
  platform::INativeDialog& NativeDialog();

 private:
  // The common path of the template windows: an optional back-key registration, then the window
  // unless it is open already. Returns the new window or nullptr.
  platform::Node* Open(const std::string& templateName, bool backKey, Direction direction,
                       std::function<void()> callback);
  // The first half of Open: the registration and the new window, not yet on the stack.
  platform::Node* Spawn(const std::string& templateName, bool backKey);
  void KeepOnTop();
  // The back key of a generated window presses its button marked back, if any.
  static void TakeBackButton(platform::Node& window, const std::vector<ResultButtonData>& buttons);

  PopUpNativeDialog ownDialog_{*this};
  platform::Vec2 canvas_{};
};

}  // namespace ui
