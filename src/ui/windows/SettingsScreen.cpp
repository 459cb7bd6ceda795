#include "ui/windows/SettingsScreen.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include "control/GameFlowDispatcher.h"
#include "control/stage/IStageSettings.h"
#include "platform/Log.h"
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
#include "storage/ArtChoice.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/Sound.h"
#include "table/ITableLook.h"
#include "ui/BackKeyAction.h"
#include "ui/PopUpManager.h"
#include "ui/WindowLayout.h"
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

storage::GameSettings& Settings() { return storage::GameSettings::instance(); }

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
  if (PopUpManager* manager = PopUpManager::instance()) {
    manager->services.SaveSettings();
  } else {
    storage::PlayerPrefAPI::Set();
  }
}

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
  const auto looked = localization->FindDialogTexts({tags.title, tags.message, {tags.confirm, tags.cancel}});
  if (!looked || looked->buttons.size() != 2) return english;
  return {looked->title, looked->message, looked->buttons[0], looked->buttons[1]};
}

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
  prevCardSlot = s.cardSlot;
  ShowLanguageSet();
}

void SettingsScreen::ShowLanguageSet() {
  if (!languageCodeText) return;
  using services::localization::LocalizationManager;
  LocalizationManager* manager = LocalizationManager::instance();
  const auto* language = manager ? manager->GetCurrentLanguage() : nullptr;
  // Without localization the game speaks its stand-by language.
  languageCodeText->SetString(language ? language->languageCode : LocalizationManager::kStandByCode);
}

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
  const storage::OrientationType order[] = {storage::OrientationType::Portrait, storage::OrientationType::LandSpace,
                                            storage::OrientationType::Auto};
  for (std::size_t i = 0; i < orientationObj.size(); ++i) {
    if (orientationObj[i]) orientationObj[i]->SetActive(type == order[i]);
  }
}

void SettingsScreen::ShowCardSlot() {
  const int c = Settings().cardSlot;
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

void SettingsScreen::OnOrientation(int value) {
  Settings().orientationType = value == 0   ? storage::OrientationType::Auto
                               : value == 1 ? storage::OrientationType::Portrait
                                            : storage::OrientationType::LandSpace;
  TryToPlaySound(true);
  ShowOrientationSet();
  StoreSettings();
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
  } else if (control::GameFlowDispatcher* flow = control::GameFlowDispatcher::instance()) {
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

std::string SettingsScreen::FeedbackBody(const FeedbackInfo& info) {
  return "\n\n________\n\nPlease Do Not Modify This\n\nApp Version: " + info.version + "\n\nadid: " +
         info.advertisingId + "\n\nattribution id: " + info.attributionId + "\n\nlanguage: " + info.language +
         "\n\nModel: " + info.model + "\n\nOS: " + info.os + "\n\npush token: " + info.pushToken + "\n\n________";
}

std::string SettingsScreen::FeedbackMailto(const std::string& subject, const std::string& body) {
  return std::string("mailto:") + platform::product::kSupportEmail + "?subject=" + MyEscapeURL(subject) +
         "&body=" + MyEscapeURL(body);
}

}  // namespace ui

namespace ui {
namespace {

using platform::Node;
using platform::Vec2;

constexpr float kSwitchRow = 90, kOptionRow = 128, kPictureRow = 330, kButtonRow = 150, kRowGap = 10;
// Upright, every row stands in one column: they close up a little to stay inside the panel.
constexpr float kUprightRowGap = 5;

// One column of rows, filled from its top down.
struct Column {
  Node* panel;
  float x;
  float width;
  float y;  // top of the next row
  float gap = kRowGap;

  Node* Row(const std::string& name, float height) {
    Node* row = widgets::Box(panel, name, {x, y - height / 2}, {width, height});
    y -= height + gap;
    return row;
  }
};

// A row's caption takes the room from the row's left margin to its controls: a longer
// translation shrinks, then wraps, inside it rather than running under them.
void RowLabel(Node* row, const widgets::TaggedText& caption, float controlsLeft) {
  constexpr float kMargin = 40, kGap = 30, kPad = 16;
  const float left = -row->Size().x / 2 + kMargin;
  const float right = controlsLeft - kGap;
  platform::Text* label = widgets::Label(row, "Caption", caption.text, {(left + right) / 2, 0},
                                         {right - left, row->Size().y - kPad},
                                         {style::kBodySize - 4, style::Ink(), true, platform::HAlign::Left});
  // Two lines read better than a caption much smaller than its neighbours'.
  label->SetFit({.minScale = 0.85f, .maxLines = 2});
  widgets::Localize(label, caption.tag);
}

ToggleVis* SwitchRow(Column& column, const std::string& name, const widgets::TaggedText& caption,
                     std::function<void(const ToggleVis&)> handler) {
  Node* row = column.Row(name, kSwitchRow);
  widgets::Rounded(row, "Back", {0, 0}, {column.width, kSwitchRow}, style::Row(), 30)->SetTouchable(false);
  ToggleVis* toggle = ToggleVis::Make(row, "Switch", column.width / 2 - 120, 0);
  const platform::Node& knob = toggle->GetNode();
  RowLabel(row, caption, knob.LocalPosition().x - knob.Size().x / 2);
  toggle->onValueChanged = [handler = std::move(handler), toggle](bool) { handler(*toggle); };
  return toggle;
}

// A row of three choices; returns the three mark nodes. With coverUnchosen the marks are grey
// covers over the choices not taken, otherwise gold rings around the one taken.
std::array<Node*, 3> OptionRow(Column& column, const std::string& name, const widgets::TaggedText& caption,
                               const std::array<const char*, 3>& labels, bool coverUnchosen,
                               const std::function<void(int)>& choose) {
  Node* row = column.Row(name, kOptionRow);
  widgets::Rounded(row, "Back", {0, 0}, {column.width, kOptionRow}, style::Row(), 30)->SetTouchable(false);
  std::array<Node*, 3> marks{};
  const float chip = std::min(240.0f, column.width * 0.2f);
  constexpr float kRingGrow = 16;  // the gold ring's width past its chip
  const auto chipX = [&column, chip](int i) {
    return column.width / 2 - 40 - chip / 2 - static_cast<float>(2 - i) * (chip + 20);
  };
  RowLabel(row, caption, chipX(0) - (chip + kRingGrow) / 2);
  for (int i = 0; i < 3; ++i) {
    const float cx = chipX(i);
    Node* ring = nullptr;
    if (!coverUnchosen) ring = widgets::Rounded(row, std::string("Mark") + std::to_string(i), {cx, 0},
                                                {chip + kRingGrow, 100}, style::Gold(), 30);
    Node* button = widgets::Rounded(row, std::string("Option") + std::to_string(i), {cx, 0}, {chip, 84},
                                    style::Felt(), 24);
    window_texts::Tag(widgets::Label(button, "Caption", labels[static_cast<std::size_t>(i)], {0, 0}, {chip, 84},
                                     {style::kSmallSize, platform::Color::White(), true}));
    button->AddComponent<UiButton>([choose, i] { choose(i); })->sound.buttonSoundType = storage::ButtonSoundType::None;
    if (coverUnchosen) {
      ring = widgets::Rounded(button, "Mark", {0, 0}, {chip, 84}, style::Row().WithAlpha(0.6f), 24);
      ring->SetTouchable(false);
    }
    if (ring) ring->SetTouchable(false);
    marks[static_cast<std::size_t>(i)] = ring;
  }
  return marks;
}

platform::Image* Preview(Node* row, const std::string& name, const std::string& caption, float x, float width,
                         std::function<void()> open) {
  Node* cell = widgets::Rounded(row, name, {x, 0}, {width, kPictureRow}, style::Row(), 30);
  window_texts::Tag(widgets::Label(cell, "Caption", caption, {0, kPictureRow / 2 - 45}, {width, 60},
                                   {style::kSmallSize, style::Ink(), true}));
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

void ButtonPair(Column& column, const std::string& name, const std::string& left, int leftColor,
                std::function<void()> onLeft, const std::string& right, int rightColor,
                std::function<void()> onRight) {
  Node* row = column.Row(name, kButtonRow);
  const float dx = std::min(250.0f, column.width / 4 + 10);
  window_texts::Tag(widgets::Button(row, left, left, leftColor, {-dx, 0}, std::move(onLeft)));
  if (!right.empty()) window_texts::Tag(widgets::Button(row, right, right, rightColor, {dx, 0}, std::move(onRight)));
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
  Init();
  prevCardSlot = kept;
  InitVisualStyle();
}

void SettingsScreen::BuildView(platform::Node& window, SettingsScreen& view) {
  SettingsScreen* screen = &view;
  platform::World& world = *window.GetWorld();
  const Vec2 canvas = window.Size();
  const bool landscape = canvas.x > canvas.y;
  const Vec2 size = landscape ? Vec2{std::min(2440.0f, canvas.x - 80), std::min(1400.0f, canvas.y - 40)}
                              : Vec2{std::min(1380.0f, canvas.x - 40), std::min(2440.0f, canvas.y - 80)};
  widgets::Backdrop(&window, world);
  Node* panel = widgets::Panel(&window, world, size, "SETTINGS");
  window_texts::TagTitle(panel);
  widgets::CloseButton(panel, size, [screen] { screen->OnBack(); });
  screen->languageCodeText = LanguageChip(panel, size, [screen] { screen->OnLanguage(); });

  const float top = size.y / 2 - style::kHeaderHeight - 30;
  const float columnWidth = landscape ? (size.x - 150) / 2 : size.x - 100;
  const float gap = landscape ? kRowGap : kUprightRowGap;
  Column first{panel, landscape ? -(columnWidth / 2 + 25) : 0.0f, columnWidth, top, gap};
  Column second{panel, landscape ? columnWidth / 2 + 25 : 0.0f, columnWidth, top, gap};

  SettingsScreen* s = screen;
  s->switches_.clear();
  for (const SettingsRow& row : SettingsRow::All()) {
    s->switches_.push_back(SwitchRow(first, row.name, row.caption,
                                     [s, &row](const ToggleVis& toggle) { s->OnSwitch(row, toggle); }));
  }

  Column& rest = landscape ? second : first;
  s->cardSlotObj = OptionRow(rest, "CardSlot", window_texts::kFreeCells, {"1", "2", "4"}, true, [s](int i) {
    s->OnChangeCardSlot(kCardSlotValues[static_cast<std::size_t>(i)]);
  });
  s->orientationObj = OptionRow(rest, "Orientation", window_texts::kOrientation, {"Portrait", "Landscape", "Auto"}, false,
                                [s](int i) { s->OnOrientation(kOrientationValues[static_cast<std::size_t>(i)]); });
  s->orientationSettingsPanel = rest.panel->Find("Orientation");

  Node* pictures = rest.Row("Pictures", kPictureRow);
  const float cell = (rest.width - 40) / 3;
  s->visualPlayBackgroundImage =
      Preview(pictures, "Background", "Table", -(cell + 20), cell, [s] { s->OnVisualPlayBackground(); });
  s->visualCardBackImage = Preview(pictures, "CardBack", "Card back", 0, cell, [s] { s->OnVisualCardBacksSet(); });
  s->visualCardFaceImage =
      Preview(pictures, "CardFace", "Card faces", cell + 20, cell, [s] { s->OnVisualCardFacesSet(); });

  ButtonPair(rest, "ScoreButtons", "Reset Score", 0, [s] { s->OnScoringReset(); }, "Statistics", 1,
             [s] { s->ShowStats(); });
  ButtonPair(rest, "HelpButtons", "Rules", 1, [s] { s->OnHowToPlay(); }, "Privacy Policy", 1,
             [s] { s->OnPrivacyPolicy(); });
  ButtonPair(rest, "LeaveButtons", "Feedback", 1, [s] { s->OnContactUs(); }, "Back", 2, [s] { s->OnBack(); });
}

}  // namespace ui
