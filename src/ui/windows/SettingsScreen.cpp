#include "ui/windows/SettingsScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <vector>

#include "control/GameFlowDispatcher.h"
#include "control/stage/IStageSettings.h"
#include "platform/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/NativeDialog.h"
#include "platform/ProductSettings.h"
#include "platform/UrlOpener.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "services/localization/LocalizationManager.h"
#include "storage/GameSettings.h"
#include "storage/MotionSpeed.h"
#include "storage/ArtChoice.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/Sound.h"
#include "table/ITableLook.h"
#include "ui/BackKeyAction.h"
#include "ui/PopUpData.h"
#include "ui/PopUpManager.h"
#include "ui/WindowLayout.h"
#include "ui/hud/HUDTexts.h"
#include "ui/widgets/ToggleVis.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSprites.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/SettingsRow.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {
constexpr const char* kTag = "[Settings] ";

// Handlers write straight into this one shared object, so a change can be read elsewhere in the
// game before it has been stored.
storage::GameSettings& Settings() { return storage::GameSettings::instance(); }

// Failures end here in the log. TakeSwitch plays the sound between writing a setting and the
// handler's StoreSettings, so an exception let through would skip the store and the update of the
// table.
void PlayUpOrDown(bool up) {
  try {
    if (up) {
      storage::Sound::instance().Up();
    } else {
      storage::Sound::instance().Down();
    }
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, e.what());
  }
}

// Up for a switch turned on, Down for one turned off; nothing while sound is off.
void TryToPlaySound(bool value) {
  if (Settings().isSoundSet) PlayUpOrDown(value);
}
void TryToPlayUp() { TryToPlaySound(true); }

// Every change is written at once, so a game killed while the window is open keeps it.
void StoreSettings() {
  // The manager's service does the saving when there is a manager; otherwise the preferences are
  // written directly, so a change is stored either way.
  if (PopUpManager* manager = PopUpManager::instance()) {
    manager->services.SaveSettings();
  } else {
    storage::PlayerPrefAPI::Set();
  }
}

// Closes whatever window is on top, not a particular one. A caller has to know what is open above
// the settings: from a dialog's button the first call takes the dialog, and only a second one
// takes the window under it.
void CloseTop() {
  if (PopUpManager* manager = PopUpManager::instance()) manager->Close();
}

// The table and the controller behind the window, as the window stack was given them.
table::ITableLook* TableLook() {
  PopUpManager* manager = PopUpManager::instance();
  return manager ? manager->services.tableLook : nullptr;
}
control::IStageSettings* Stage() {
  PopUpManager* manager = PopUpManager::instance();
  return manager ? manager->services.stage : nullptr;
}
control::GameFlowDispatcher* Flow() {
  PopUpManager* manager = PopUpManager::instance();
  return manager ? manager->services.flow : nullptr;
}

// The service's answer wins when one is set; GameSettings::IsIpad is only the fallback. Init uses
// the result to show or hide the orientation row.
bool IsTablet() {
  PopUpManager* manager = PopUpManager::instance();
  if (manager && manager->services.isTablet) return manager->services.isTablet();
  return storage::GameSettings::IsIpad();
}

void SetPicture(platform::Image* image, storage::ArtKind kind) {
  if (image) image->SetSprite(storage::ArtChoice::ChosenPicture(kind));
}

// A native dialog's texts in the player's language when the string table has every tag, else the
// English ones (never the tags).
platform::ChoiceText Localized(const platform::ChoiceText& tags, const platform::ChoiceText& english) {
  const auto* localization = services::localization::LocalizationManager::instance();
  if (localization == nullptr) return english;
  // The two buttons go in as confirm, then cancel, and are read back in that order, so index 0 is
  // the confirm caption. The size check below protects both indexes. All four texts come from one
  // source, so a dialog never mixes translated and English lines.
  const auto looked = localization->FindDialogTexts({tags.title, tags.message, {tags.confirm, tags.cancel}});
  if (!looked || looked->buttons.size() != 2) return english;
  return {looked->title, looked->message, looked->buttons[0], looked->buttons[1]};
}

// Without a manager nothing is asked and onConfirm is dropped, so the action behind the question
// does not run unasked.
void Ask(const platform::ChoiceText& tags, const platform::ChoiceText& english, std::function<void()> onConfirm) {
  if (PopUpManager* manager = PopUpManager::instance()) {
    manager->NativeDialog().Ask(Localized(tags, english), std::move(onConfirm));
  }
}

}  // namespace

void SettingsScreen::Start() {
  if (started_) return;
  started_ = true;
  // The window stack has already given the back key its registration for this window.
  Init();
  InitVisualStyle();
  if (!listening_ && GetWorld()) {
    listening_ = true;
    GetWorld()->Events().AddKeyListener(*this, [this](const platform::KeyEvent& e) { OnKey(e); });
  }
}

bool SettingsScreen::OnKey(const platform::KeyEvent& event) {
  if (event.key != platform::Key::PageDown && event.key != platform::Key::PageUp) return false;
  // Only while this window is the one in front (a chooser or a question over it has the keys).
  PopUpManager* manager = PopUpManager::instance();
  const PopUpData* front = manager && manager->animator ? manager->animator->Front() : nullptr;
  if (!front || front->obj != &GetNode()) return false;
  return TurnPage(event.key == platform::Key::PageDown ? 1 : -1);
}

bool SettingsScreen::OnScroll(const platform::PointerEvent&, float notches) {
  return TurnPage(notches < 0 ? 1 : -1);
}

void SettingsScreen::OnEndDrag(const platform::PointerEvent& event) {
  // A swipe mostly sideways, of a good part of a row's width.
  constexpr float kSwipe = 200;
  const platform::Vec2 moved = event.canvasPosition - event.pressCanvasPosition;
  if (std::abs(moved.x) < kSwipe || std::abs(moved.x) < 2 * std::abs(moved.y)) return;
  TurnPage(moved.x < 0 ? 1 : -1);
}

bool SettingsScreen::TurnPage(int step) {
  const auto next = static_cast<std::ptrdiff_t>(page_) + step;
  if (next < 0 || next >= static_cast<std::ptrdiff_t>(pages_.size())) return false;
  ShowPage(static_cast<std::size_t>(next));
  return true;
}

void SettingsScreen::Init() {
  const storage::GameSettings& s = Settings();
  const auto rows = SettingsRow::All();
  for (std::size_t i = 0; i < switches_.size() && i < rows.size(); ++i) {
    if (switches_[i]) switches_[i]->Init(s.*rows[i].setting);
  }
  if (orientationSettingsPanel) {
    const bool tablet = IsTablet();
    orientationSettingsPanel->SetActive(tablet);
    if (tablet) ShowOrientationSet();
  }
  ShowCardSlot();
  ShowMotionSpeed();
  prevCardSlot = s.cardSlot;
  ShowLanguageSet();
}

// Runs on every fill and again as the callback given to the language window, so the chip follows a
// newly chosen language.
void SettingsScreen::ShowLanguageSet() {
  if (!languageCodeText) return;
  using services::localization::LocalizationManager;
  LocalizationManager* manager = LocalizationManager::instance();
  const auto* language = manager ? manager->GetCurrentLanguage() : nullptr;
  // Without localization the game speaks its stand-by language.
  languageCodeText->SetString(language ? language->languageCode : LocalizationManager::kStandByCode);
}

// One try covers all three pictures: if one throws, those before it are already set, those after
// it keep what they had, and the window still opens.
void SettingsScreen::InitVisualStyle() {
  try {
    SetPicture(visualPlayBackgroundImage, storage::ArtKind::Background);
    SetPicture(visualCardBackImage, storage::ArtKind::CardBack);
    SetPicture(visualCardFaceImage, storage::ArtKind::CardFace);
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, e.what());
  }
}

void SettingsScreen::ShowOrientationSet() {
  const storage::OrientationType type = Settings().orientationType;
  // The order of the option buttons from left to right, as OptionRow labels them in BuildView.
  // Moving a label there means moving its entry here, or the gold ring lands on the wrong choice.
  const storage::OrientationType order[] = {storage::OrientationType::Portrait, storage::OrientationType::LandSpace,
                                            storage::OrientationType::Auto};
  for (std::size_t i = 0; i < orientationObj.size(); ++i) {
    if (orientationObj[i]) orientationObj[i]->SetActive(type == order[i]);
  }
}

void SettingsScreen::ShowCardSlot() {
  const int c = Settings().cardSlot;
  // These are covers over the choices not taken, so true means greyed. With c = 2 the list is
  // {true, false, true} and only the middle button stays clear. Any count other than 1 or 2 leaves
  // the third button clear, which is how 4 is shown.
  const bool shown[] = {c != 1, c != 2, c == 1 || c == 2};
  for (std::size_t i = 0; i < cardSlotObj.size(); ++i) {
    if (cardSlotObj[i]) cardSlotObj[i]->SetActive(shown[i]);
  }
}

ToggleVis* SettingsScreen::SwitchOf(std::string_view row) const {
  const auto rows = SettingsRow::All();
  for (std::size_t i = 0; i < switches_.size() && i < rows.size(); ++i) {
    if (rows[i].name == row) return switches_[i];
  }
  return nullptr;
}

void SettingsScreen::OnSwitch(const SettingsRow& row, const ToggleVis& toggle) {
  storage::GameSettings& s = Settings();
  s.*row.setting = toggle.GetValue();
  // For the sound switch itself this plays Up exactly when sound was just turned on.
  TryToPlaySound(s.*row.setting);
  if (row.afterChange) {
    const PopUpManager* manager = PopUpManager::instance();
    row.afterChange(s, manager ? manager->services : WindowServices{});
  }
  StoreSettings();
}

// The values are codes, not button positions: 0 is Auto, 1 Portrait and anything else LandSpace,
// while the buttons run Portrait, Landscape, Auto. BuildView converts through kOrientationValues;
// a raw position 0, the Portrait button, would choose Auto.
void SettingsScreen::OnOrientation(int value) {
  Settings().orientationType = value == 0   ? storage::OrientationType::Auto
                               : value == 1 ? storage::OrientationType::Portrait
                                            : storage::OrientationType::LandSpace;
  TryToPlaySound(true);
  ShowOrientationSet();
  StoreSettings();
}

void SettingsScreen::OnMotionSpeed(storage::MotionSpeed speed) {
  Settings().motionSpeed = static_cast<int>(speed);
  TryToPlayUp();
  ShowMotionSpeed();
  StoreSettings();
}

void SettingsScreen::ShowMotionSpeed() {
  const storage::MotionSpeed chosen = storage::ChosenMotionSpeed();
  for (std::size_t i = 0; i < motionSpeedObj.size(); ++i) {
    if (motionSpeedObj[i]) motionSpeedObj[i]->SetActive(kMotionSpeedValues[i] == chosen);
  }
}

void SettingsScreen::OnChangeCardSlot(int value) {
  Settings().cardSlot = value;
  TryToPlayUp();
  ShowCardSlot();
  PopUpManager* manager = PopUpManager::instance();
  if (!manager) return;
  const platform::Lifetime::Watch alive = Watcher();
  // Escape answers "Cancel": the count goes back to the confirmed one.
  manager->ShowDialog("CHANGE SETTING", "It will end your current game.\nAre you sure?",
                      {{"Ok", 1, platform::WhileAlive(*this, [this] { OnOkChange(); })},
                       {"Cancel", 2,
                        [this, alive] {
                          if (alive.expired()) {
                            CloseTop();
                          } else {
                            OnCancelChange();
                          }
                        },
                        true}});
}

void SettingsScreen::OnOkChange() {
  CloseTop();
  CloseTop();
  storage::GameSettings& s = Settings();
  prevCardSlot = s.cardSlot;
  s.isCriticalChanges = true;
  if (s.isCalendarGame) {
    // The same challenge starts again with the new count; the change is used up here, or the
    // next return to the table would deal a fresh game in its place.
    s.isCriticalChanges = false;
    StoreSettings();
    if (control::IStageSettings* stage = Stage()) stage->GeneralRestartGame();
  } else if (control::GameFlowDispatcher* flow = Flow()) {
    flow->FromSettingsToGame();
  }
}

void SettingsScreen::OnCancelChange() {
  DropUnconfirmedCardSlot();
  CloseTop();
}

void SettingsScreen::DropUnconfirmedCardSlot() {
  Settings().cardSlot = prevCardSlot;
  ShowCardSlot();
}

void SettingsScreen::OnScoringReset() {
  PopUpManager* manager = PopUpManager::instance();
  if (!manager) return;
  manager->ShowDialog("RESET CUMULATIVE SCORE", "Delete current cumulative scores.\nAre you sure?",
                      {{"Ok", 1,
                        [] {
                          Settings().scoreComulativeVegasOne = 0;
                          Settings().scoreComulativeVegasThree = 0;
                          StoreSettings();
                          CloseTop();
                        }},
                       {"Cancel", 2, [] { CloseTop(); }}});
}

void SettingsScreen::ShowStats() {
  if (PopUpManager* manager = PopUpManager::instance()) manager->ShowStats();
}

void SettingsScreen::OnHowToPlay() {
  TryToPlayUp();
  if (PopUpManager* manager = PopUpManager::instance()) manager->ShowRule();
}

void SettingsScreen::OnVisualPlayBackground() { OpenChooser(&PopUpManager::ShowPlayBackground); }
void SettingsScreen::OnVisualCardBacksSet() { OpenChooser(&PopUpManager::ShowCardBack); }
void SettingsScreen::OnVisualCardFacesSet() { OpenChooser(&PopUpManager::ShowCardFace); }

// The shared path of the three picture choosers, which differ only in the manager method passed
// in. The callback runs later and uses this, hence the WhileAlive wrapper.
void SettingsScreen::OpenChooser(void (PopUpManager::*show)(std::function<void()>)) {
  TryToPlayUp();
  // The previews follow what was chosen once the chooser closes.
  if (PopUpManager* manager = PopUpManager::instance()) (manager->*show)(platform::WhileAlive(*this, [this] { InitVisualStyle(); }));
}

void SettingsScreen::OnLanguage() {
  TryToPlayUp();
  if (PopUpManager* manager = PopUpManager::instance()) {
    manager->ShowLanguage(platform::WhileAlive(*this, [this] { ShowLanguageSet(); }));
  }
}

void SettingsScreen::OnPrivacyPolicy() {
  PopUpManager* manager = PopUpManager::instance();
  if (!manager || !manager->services.openPrivacyPolicy) return;
  const window_texts::TaggedText& message = manager->services.desktop ? window_texts::kPrivacyTextDesktop : window_texts::kPrivacyText;
  Ask({"txtPrivacyPolicy", message.tag, "txtPrivacyPolicy", "txtCancel"},
      {"Privacy Policy", message.text, "Privacy Policy", "Cancel"},
      [] {
        if (PopUpManager* m = PopUpManager::instance(); m && m->services.openPrivacyPolicy) m->services.openPrivacyPolicy();
      });
}

void SettingsScreen::OnContactUs() {
  PopUpManager* manager = PopUpManager::instance();
  if (!manager || !manager->services.openUrl) return;
  // The desktop has no install-attribution service: there is no id to wait for, and the mail
  // goes with an empty one.
  const window_texts::TaggedText& message = manager->services.desktop ? window_texts::kFeedbackTextDesktop : window_texts::kFeedbackText;
  Ask({"txtFeedbackTitle", message.tag, "txtWriteEmail", "txtCancel"},
      {"We appreciate your feedback", message.text, "Write Email", "Cancel"},
      [] {
        PopUpManager* m = PopUpManager::instance();
        if (!m || !m->services.openUrl) return;
        const std::string body = m->services.feedbackBody ? m->services.feedbackBody() : "";
        m->services.openUrl(FeedbackMailto("Freecell Feedback/Suggestion", body));
      });
}

void SettingsScreen::OnBack() {
  if (StopAtDailyChallengeGuard()) return;
  // Only a confirmed free-cell count is ever kept.
  DropUnconfirmedCardSlot();
  UpdateView();
  CloseTop();
}

bool SettingsScreen::StopAtDailyChallengeGuard() {
  storage::GameSettings& s = Settings();
  if (!s.isCalendarGame || s.isOneCardSet == s.calendarIsOneCardSet) return false;
  PopUpManager* manager = PopUpManager::instance();
  if (!manager) return false;
  // A challenge is played with the draw it was chosen with; the player stays in the window and
  // leaves with the next Back.
  manager->ShowDialog("CAN NOT BE CHANGED!",
                      "You cannot change the score\nor draw method\nin the middle of Daily Challenge.",
                      {{"Close", 2,
                        [] {
                          Settings().isOneCardSet = Settings().calendarIsOneCardSet;
                          StoreSettings();
                          CloseTop();
                        },
                        true}});
  return true;
}

void SettingsScreen::UpdateView() {
  if (table::ITableLook* table = TableLook()) table->UpdateViewSettings();
  StoreSettings();
}

std::string SettingsScreen::MyEscapeURL(const std::string& text) { return platform::UrlOpener::PercentEncode(text); }

// The text starts with blank lines, which leaves room above the block for the player's own words.
// A field with no value still prints its label, so the layout of the block stays the same.
std::string SettingsScreen::FeedbackBody(const FeedbackInfo& info) {
  return "\n\n________\n\nPlease Do Not Modify This\n\nApp Version: " + info.version + "\n\nadid: " +
         info.advertisingId + "\n\nattribution id: " + info.attributionId + "\n\nlanguage: " + info.language +
         "\n\nModel: " + info.model + "\n\nOS: " + info.os + "\n\npush token: " + info.pushToken + "\n\n________";
}

// Subject and body are percent-encoded separately, after which the separators are added.
// Unencoded, an ampersand or a line break in the body would cut it short or break the link.
std::string SettingsScreen::FeedbackMailto(const std::string& subject, const std::string& body) {
  return std::string("mailto:") + platform::product::kSupportEmail + "?subject=" + MyEscapeURL(subject) +
         "&body=" + MyEscapeURL(body);
}

}  // namespace ui

namespace ui {
namespace {

using platform::Node;
using platform::Vec2;

constexpr float kSwitchRow = 84, kOptionRow = 128, kPictureRow = 330, kButtonRow = 150, kRowGap = 10;
// Upright, every row stands in one column: they close up a little to stay inside the panel.
constexpr float kUprightRowGap = 5;
// The page chips under the rows, when the rows take more than one page.
constexpr float kPagerRow = 110;
// A row whose choices stand under its caption.
constexpr float kTallOptionRow = 190;

// One row of the window: its node's name, its height and what fills it once it has its place.
struct RowPlan {
  std::string name;
  float height;
  std::function<void(Node& row)> fill;
  // Opens a page when the rows take more than one: what the game plays by on the first, the
  // table's look and the rest after.
  bool opensPage = false;
  // In two columns, when paged: starts the next column (the buttons beside the look's rows).
  bool opensColumn = false;
};

// Where a row goes: the rows fill a column from its top down, then the next column, then the
// next page's columns; a row never straddles two.
struct RowPlace {
  std::size_t page;
  std::size_t column;
  float centreY;
};

std::vector<RowPlace> PlaceRows(const std::vector<RowPlan>& rows, std::size_t columns, float top, float bottom,
                                float gap, bool paged) {
  std::vector<RowPlace> places;
  std::size_t page = 0, column = 0;
  float y = top;
  for (const RowPlan& row : rows) {
    if (paged && row.opensPage && (column > 0 || y < top)) {
      y = top;
      column = 0;
      ++page;
    } else if (paged && row.opensColumn && columns > 1 && column + 1 < columns && y < top) {
      y = top;
      ++column;
    } else if (y - row.height < bottom && y < top) {
      y = top;
      if (++column == columns) {
        column = 0;
        ++page;
      }
    }
    places.push_back({page, column, y - row.height / 2});
    y -= row.height + gap;
  }
  return places;
}

// A row's caption takes the room from the row's left margin to its controls: a longer
// translation shrinks, then wraps, inside it rather than running under them.
constexpr float kLabelMargin = 40;
void RowLabel(Node* row, const widgets::TaggedText& caption, float controlsLeft, float y = 0, float height = 0) {
  constexpr float kGap = 30, kPad = 16;
  const float left = -row->Size().x / 2 + kLabelMargin;
  const float right = controlsLeft - kGap;
  platform::Text* label = widgets::Label(row, "Caption", caption.text, {(left + right) / 2, y},
                                         {right - left, height > 0 ? height : row->Size().y - kPad},
                                         {style::kBodySize - 4, style::Ink(), true, platform::HAlign::Left});
  // Two lines read better than a caption much smaller than its neighbours'.
  label->SetFit({.minScale = 0.85f, .maxLines = 2});
  widgets::Localize(label, caption.tag);
}

ToggleVis* SwitchRow(Node& row, const widgets::TaggedText& caption, std::function<void(const ToggleVis&)> handler) {
  const float width = row.Size().x;
  widgets::Rounded(&row, "Back", {0, 0}, {width, kSwitchRow}, style::Row(), 30)->SetTouchable(false);
  ToggleVis* toggle = ToggleVis::Make(&row, "Switch", width / 2 - 120, 0);
  const platform::Node& knob = toggle->GetNode();
  RowLabel(&row, caption, knob.LocalPosition().x - knob.Size().x / 2);
  toggle->onValueChanged = [handler = std::move(handler), toggle](bool) { handler(*toggle); };
  return toggle;
}

// A row of choices; returns their mark nodes. With coverUnchosen the marks are grey covers over
// the choices not taken, otherwise gold rings around the one taken.
template <std::size_t N>
std::array<Node*, N> OptionRow(Node& row, const widgets::TaggedText& caption,
                               const std::array<widgets::TaggedText, N>& labels, bool coverUnchosen,
                               const std::function<void(int)>& choose) {
  const Vec2 size = row.Size();
  const float width = size.x;
  widgets::Rounded(&row, "Back", {0, 0}, size, style::Row(), 30)->SetTouchable(false);
  std::array<Node*, N> marks{};
  // More than three choices stand on a line of their own under the caption, which then has the
  // row's whole width for a long translation.
  const bool captionAbove = N > 3;
  const float chip = captionAbove ? std::min(240.0f, (width - 2 * kLabelMargin - static_cast<float>(N - 1) * 20) / N)
                                  : std::min(240.0f, width * 0.2f);
  constexpr float kRingGrow = 16;  // the gold ring's width past its chip
  const auto chipX = [width, chip, captionAbove](std::size_t i) {
    const float step = chip + 20;
    if (captionAbove) return (static_cast<float>(i) - static_cast<float>(N - 1) / 2) * step;
    return width / 2 - 40 - chip / 2 - static_cast<float>(N - 1 - i) * step;
  };
  const float chipY = captionAbove ? -size.y / 2 + 60 : 0.0f;
  if (captionAbove) {
    RowLabel(&row, caption, width / 2, size.y / 2 - 45, 60);
  } else {
    RowLabel(&row, caption, chipX(0) - (chip + kRingGrow) / 2);
  }
  for (std::size_t i = 0; i < N; ++i) {
    const float cx = chipX(i);
    Node* ring = nullptr;
    if (!coverUnchosen) ring = widgets::Rounded(&row, "Mark" + std::to_string(i), {cx, chipY}, {chip + kRingGrow, 100},
                                                style::Gold(), 30);
    Node* button = widgets::Rounded(&row, "Option" + std::to_string(i), {cx, chipY}, {chip, 84}, style::Felt(), 24);
    platform::Text* text = widgets::Label(button, "Caption", labels[i].text, {0, 0}, {chip, 84},
                                          {style::kSmallSize, platform::Color::White(), true});
    // A number has no tag: it reads the same in every language.
    if (*labels[i].tag != '\0') widgets::Localize(text, labels[i].tag);
    const int choice = static_cast<int>(i);
    button->AddComponent<UiButton>([choose, choice] { choose(choice); })->sound.buttonSoundType =
        storage::ButtonSoundType::None;
    if (coverUnchosen) {
      ring = widgets::Rounded(button, "Mark", {0, 0}, {chip, 84}, style::Row().WithAlpha(0.6f), 24);
    }
    if (ring) ring->SetTouchable(false);
    marks[i] = ring;
  }
  return marks;
}

platform::Image* Preview(Node* row, const std::string& name, const std::string& caption, float x, float width,
                         std::function<void()> open) {
  Node* cell = widgets::Rounded(row, name, {x, 0}, {width, kPictureRow}, style::Row(), 30);
  window_texts::Tag(widgets::Label(cell, "Caption", caption, {0, kPictureRow / 2 - 45}, {width, 60},
                                   {style::kSmallSize, style::Ink(), true}));
  // The cell is 330 high, from -165 to 165. The caption takes 90 to 150 and the picture -140 to
  // 80, so they do not touch. The image has no picture yet; InitVisualStyle sets it.
  Node* picture = widgets::Box(cell, "Picture", {0, -30}, {width - 60, kPictureRow - 110});
  auto* image = picture->AddComponent<platform::Image>();
  image->SetPreserveAspect(true);
  picture->SetTouchable(false);
  cell->AddComponent<UiButton>(std::move(open))->sound.buttonSoundType = storage::ButtonSoundType::None;
  return image;
}

// The language entry on the header's left, across from the close button: a globe and the
// current language's code.
platform::Text* LanguageChip(Node* panel, Vec2 panelSize, std::function<void()> onClick) {
  const Vec2 chip{190, 96};
  Node* node = widgets::Rounded(panel, "Language", {-panelSize.x / 2 + 40 + chip.x / 2, panelSize.y / 2 - style::kHeaderHeight / 2},
                                chip, platform::Color::White().WithAlpha(0.18f), chip.y / 2);
  Node* icon = widgets::Box(node, "Icon", {-chip.x / 2 + 48, 0}, {56, 56});
  icon->SetTouchable(false);
  icon->AddComponent<platform::Image>(UiSprites::kIconGlobe);
  platform::Text* code = widgets::Label(node, "Code", "", {30, 0}, {90, 70},
                                        {style::kSmallSize, platform::Color::White(), true});
  node->AddComponent<UiButton>(std::move(onClick))->sound.buttonSoundType = storage::ButtonSoundType::None;
  return code;
}

void ButtonPair(Node& row, const std::string& left, int leftColor, std::function<void()> onLeft,
                const std::string& right, int rightColor, std::function<void()> onRight) {
  const float dx = std::min(250.0f, row.Size().x / 4 + 10);
  window_texts::Tag(widgets::Button(&row, left, left, leftColor, {-dx, 0}, std::move(onLeft)));
  if (!right.empty()) window_texts::Tag(widgets::Button(&row, right, right, rightColor, {dx, 0}, std::move(onRight)));
}

// The page chips, numbered from 1, centred at the panel's foot; returns the gold ring of each.
std::vector<Node*> Pager(Node* panel, Vec2 panelSize, std::size_t pages, const std::function<void(std::size_t)>& turn) {
  constexpr Vec2 kChip{120, 84};
  Node* pager = widgets::Box(panel, "Pager", {0, -panelSize.y / 2 + 30 + kPagerRow / 2}, {panelSize.x - 100, kPagerRow});
  std::vector<Node*> rings;
  for (std::size_t i = 0; i < pages; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2) * (kChip.x + 40);
    Node* ring = widgets::Rounded(pager, "Mark" + std::to_string(i), {x, 0}, {kChip.x + 16, kChip.y + 16}, style::Gold(), 30);
    ring->SetTouchable(false);
    Node* chip = widgets::Rounded(pager, "Chip" + std::to_string(i + 1), {x, 0}, kChip, style::Felt(), 24);
    widgets::Label(chip, "Caption", std::to_string(i + 1), {0, 0}, kChip, {style::kSmallSize, platform::Color::White(), true});
    chip->AddComponent<UiButton>([turn, i] { turn(i); })->sound.buttonSoundType = storage::ButtonSoundType::None;
    rings.push_back(ring);
  }
  return rings;
}

}  // namespace

void SettingsScreen::BuildTemplate(platform::Node& window) {
  auto* screen = window.AddComponent<SettingsScreen>();
  // Escape leaves as the close button does: the table takes the new look, the settings are kept.
  window.AddComponent<BackKeyAction>([screen] { screen->OnBack(); });
  WindowLayout::Attach(window, [screen](platform::Node& w) {
    BuildView(w, *screen);
    if (screen->started_) screen->ShowAgain();
  });
}

void SettingsScreen::ShowAgain() {
  // A free-cell count waiting for its confirmation keeps the count it would go back to.
  const int kept = prevCardSlot;
  // Init would take the unconfirmed count as the one to return to. With 4 in use, 2 tapped and the
  // dialog still open, a rebuild would set prevCardSlot to 2 and Cancel would no longer bring back
  // 4.
  Init();
  prevCardSlot = kept;
  InitVisualStyle();
}

std::size_t SettingsScreen::PageOf(std::string_view row) const {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i]->FindChild(std::string(row))) return i;
  }
  return pages_.size();
}

void SettingsScreen::ShowPage(std::size_t page) {
  if (page >= pages_.size()) return;
  if (page != page_) TryToPlayUp();
  page_ = page;
  ActivatePage();
}

void SettingsScreen::ActivatePage() {
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->SetActive(i == page_);
  for (std::size_t i = 0; i < pageMarks_.size(); ++i) pageMarks_[i]->SetActive(i == page_);
}

void SettingsScreen::BuildView(platform::Node& window, SettingsScreen& view) {
  SettingsScreen* s = &view;
  platform::World& world = *window.GetWorld();
  const Vec2 canvas = window.Size();
  const bool landscape = canvas.x > canvas.y;
  const Vec2 size = landscape ? Vec2{std::min(2440.0f, canvas.x - 80), std::min(1400.0f, canvas.y - 40)}
                              : Vec2{std::min(1380.0f, canvas.x - 40), std::min(2440.0f, canvas.y - 80)};
  widgets::Backdrop(&window, world);
  Node* panel = widgets::Panel(&window, world, size, "SETTINGS");
  window_texts::TagTitle(panel);
  widgets::CloseButton(panel, size, [s] { s->OnBack(); });
  s->languageCodeText = LanguageChip(panel, size, [s] { s->OnLanguage(); });

  std::vector<RowPlan> rows;
  s->switches_.assign(SettingsRow::All().size(), nullptr);
  for (std::size_t i = 0; i < SettingsRow::All().size(); ++i) {
    const SettingsRow& row = SettingsRow::All()[i];
    rows.push_back({row.name, kSwitchRow, [s, i, &row](Node& node) {
                      s->switches_[i] = SwitchRow(node, row.caption, [s, &row](const ToggleVis& toggle) { s->OnSwitch(row, toggle); });
                    }});
  }
  rows.push_back({"MotionSpeed", kTallOptionRow, [s](Node& node) {
                    using namespace window_texts;
                    s->motionSpeedObj = OptionRow<4>(node, kMotionSpeed, {kMotionOff, kMotionFast, kMotionNormal, kMotionSlow},
                                                     false, [s](int i) { s->OnMotionSpeed(kMotionSpeedValues[static_cast<std::size_t>(i)]); });
                  }});
  rows.push_back({"CardSlot", kOptionRow,
                  [s](Node& node) {
                    s->cardSlotObj = OptionRow<3>(node, window_texts::kFreeCells, {{{"", "1"}, {"", "2"}, {"", "4"}}}, true,
                                                  [s](int i) { s->OnChangeCardSlot(kCardSlotValues[static_cast<std::size_t>(i)]); });
                  },
                  true});
  rows.push_back({"Orientation", kOptionRow, [s](Node& node) {
                    using namespace window_texts;
                    s->orientationObj = OptionRow<3>(node, kOrientation, {kPortrait, kLandscape, hud_texts::kAuto}, false,
                                                     [s](int i) { s->OnOrientation(kOrientationValues[static_cast<std::size_t>(i)]); });
                    s->orientationSettingsPanel = &node;
                  }});
  rows.push_back({"Pictures", kPictureRow, [s](Node& node) {
                    const float cell = (node.Size().x - 40) / 3;
                    s->visualPlayBackgroundImage =
                        Preview(&node, "Background", "Table", -(cell + 20), cell, [s] { s->OnVisualPlayBackground(); });
                    s->visualCardBackImage = Preview(&node, "CardBack", "Card back", 0, cell, [s] { s->OnVisualCardBacksSet(); });
                    s->visualCardFaceImage =
                        Preview(&node, "CardFace", "Card faces", cell + 20, cell, [s] { s->OnVisualCardFacesSet(); });
                  }});
  rows.push_back({"ScoreButtons", kButtonRow,
                  [s](Node& node) {
                    ButtonPair(node, "Reset Score", 0, [s] { s->OnScoringReset(); }, "Statistics", 1, [s] { s->ShowStats(); });
                  },
                  false, true});
  rows.push_back({"HelpButtons", kButtonRow, [s](Node& node) {
                    ButtonPair(node, "Rules", 1, [s] { s->OnHowToPlay(); }, "Privacy Policy", 1, [s] { s->OnPrivacyPolicy(); });
                  }});
  rows.push_back({"LeaveButtons", kButtonRow, [s](Node& node) {
                    ButtonPair(node, "Feedback", 1, [s] { s->OnContactUs(); }, "Back", 2, [s] { s->OnBack(); });
                  }});

  const float top = size.y / 2 - style::kHeaderHeight - 30;
  const float bottom = -size.y / 2 + 30;
  const std::size_t columns = landscape ? 2 : 1;
  const float columnWidth = landscape ? (size.x - 150) / 2 : size.x - 100;
  const float gap = landscape ? kRowGap : kUprightRowGap;
  std::vector<RowPlace> places = PlaceRows(rows, columns, top, bottom, gap, false);
  std::size_t pageCount = places.empty() ? 1 : places.back().page + 1;
  // More than one page: the chips to turn them take the panel's foot.
  if (pageCount > 1) {
    places = PlaceRows(rows, columns, top, bottom + kPagerRow + 10, gap, true);
    pageCount = places.back().page + 1;
  }

  s->pages_.clear();
  for (std::size_t p = 0; p < pageCount; ++p) {
    s->pages_.push_back(widgets::Box(panel, "Page" + std::to_string(p + 1), {0, 0}, size));
    s->pages_.back()->SetTouchable(false);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RowPlace& at = places[i];
    const float x = columns == 1 ? 0.0f : (at.column == 0 ? -(columnWidth / 2 + 25) : columnWidth / 2 + 25);
    Node* row = widgets::Box(s->pages_[at.page], rows[i].name, {x, at.centreY}, {columnWidth, rows[i].height});
    rows[i].fill(*row);
  }
  s->pageMarks_.clear();
  if (pageCount > 1) s->pageMarks_ = Pager(panel, size, pageCount, [s](std::size_t page) { s->ShowPage(page); });
  // A turned window keeps the page it showed, as far as it still has it.
  s->page_ = std::min(s->page_, pageCount - 1);
  s->ActivatePage();
}

}  // namespace ui
