#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Keys.h"
#include "platform/input/PointerEvent.h"
#include "platform/world/Behaviour.h"
#include "storage/MotionSpeed.h"

namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform

namespace ui {

class PopUpManager;
class ToggleVis;
struct SettingsRow;
struct WindowServices;

// The options window over a paused game: each control changes the shared settings at once; only
// the free-cell count waits for the player to confirm that the game in progress ends.
class SettingsScreen : public platform::Behaviour, public platform::IPointerHandler {
 public:
  static constexpr const char* kTemplate = "SettingsPref";
  // The counts the free-cell options pass on, in the order of their marks.
  static constexpr std::array<int, 3> kCardSlotValues{1, 2, 4};
  // The values the orientation options pass on, in the order of their marks (Portrait,
  // Landscape, Auto).
  static constexpr std::array<int, 3> kOrientationValues{1, 2, 0};
  // The motion speeds in the order of their marks.
  static constexpr std::array<storage::MotionSpeed, 4> kMotionSpeedValues{
      storage::MotionSpeed::Off, storage::MotionSpeed::Fast, storage::MotionSpeed::Normal, storage::MotionSpeed::Slow};

  std::array<platform::Node*, 3> orientationObj{};
  std::array<platform::Node*, 3> cardSlotObj{};
  // The gold ring of each motion speed, only the chosen one's shown.
  std::array<platform::Node*, 4> motionSpeedObj{};
  platform::Image* visualPlayBackgroundImage = nullptr;
  platform::Image* visualCardBackImage = nullptr;
  platform::Image* visualCardFaceImage = nullptr;
  platform::Node* orientationSettingsPanel = nullptr;
  // The language entry's code ("EN", "DE", ...).
  platform::Text* languageCodeText = nullptr;
  int prevCardSlot = 4;

  void Start() override;
  void Init();
  void InitVisualStyle();
  void ShowOrientationSet();
  void ShowCardSlot();
  void ShowMotionSpeed();
  void ShowLanguageSet();
  // The switch of the row named so (SettingsRow::name); nullptr: no such row, or no view yet.
  ToggleVis* SwitchOf(std::string_view row) const;

  // The rows take as many pages as the window's shape needs, one shown at a time.
  std::size_t PageCount() const { return pages_.size(); }
  std::size_t CurrentPage() const { return page_; }
  // The page that holds the row named so; PageCount() when none does.
  std::size_t PageOf(std::string_view row) const;
  // What a page chip does.
  void ShowPage(std::size_t page);
  // Page Down and Page Up turn the pages while the window is in front; true when one turned.
  bool OnKey(const platform::KeyEvent& event);
  // The wheel turns the pages too (towards the player: the next one), and so does a sideways
  // swipe over the window (to the left: the next one).
  bool OnScroll(const platform::PointerEvent& event, float notches) override;
  void OnEndDrag(const platform::PointerEvent& event) override;

  void OnOrientation(int value);
  void OnChangeCardSlot(int value);
  void OnMotionSpeed(storage::MotionSpeed speed);
  void OnOkChange();
  void OnCancelChange();
  void OnScoringReset();
  void ShowStats();
  void OnHowToPlay();
  void OnVisualPlayBackground();
  void OnVisualCardBacksSet();
  void OnVisualCardFacesSet();
  void OnLanguage();
  void OnPrivacyPolicy();
  void OnContactUs();
  void OnBack();

  static void BuildTemplate(platform::Node& window);

  // Percent-encoding of a mail subject or body: every byte but the unreserved ones of RFC 3986
  // becomes %XX, so a blank reaches the mail program as %20 and a plus sign as %2B.
  static std::string MyEscapeURL(const std::string& text);
  // The feedback address: no recipient while the product has no support address.
  static std::string FeedbackMailto(const std::string& subject, const std::string& body);

  // What the feedback mail tells the support about the game and the device.
  struct FeedbackInfo {
    std::string version;
    std::string advertisingId;
    std::string attributionId;
    std::string language;
    std::string model;
    std::string os;
    std::string pushToken;
  };
  static std::string FeedbackBody(const FeedbackInfo& info);

 private:
  // A switch flipped: its state into its setting, with the switch's sound, then the row's
  // follow-up and the settings stored.
  void OnSwitch(const SettingsRow& row, const ToggleVis& toggle);
  // The free-cell count back to the confirmed one, and its mark.
  void DropUnconfirmedCardSlot();
  // Opens a chooser; its closing refreshes the previews.
  void OpenChooser(void (PopUpManager::*show)(std::function<void()>));
  // During a daily challenge whose draw differs from the one it was chosen with: the dialog that
  // says so, and true (leaving stops there).
  bool StopAtDailyChallengeGuard();
  // The table re-applies backgrounds, backs and the other appearance options, then the settings
  // are stored.
  void UpdateView();
  // The window's panel for the canvas of now, its controls bound to the screen.
  static void BuildView(platform::Node& window, SettingsScreen& screen);
  // Shows every option in a view built after the first.
  void ShowAgain();
  // Shows the current page and marks its chip.
  void ActivatePage();
  // The page `step` pages on, if there is one; true when the page turned.
  bool TurnPage(int step);
  // One switch for each of SettingsRow::All(), in its order.
  std::vector<ToggleVis*> switches_;
  std::vector<platform::Node*> pages_;
  // The gold ring of each page chip; empty while one page holds every row.
  std::vector<platform::Node*> pageMarks_;
  std::size_t page_ = 0;
  bool started_ = false;
  bool listening_ = false;
};

}  // namespace ui
