/*
 * Runs the three picture choosers, for the play background, the card back and the card face,
 * through the same checks from one table of cases. A test sets the stored index, opens a chooser,
 * taps pictures and reads back the marks, the settings, the saved record or the calls made on the
 * table. The setting has to be in place before the chooser opens, because the marks come from it.
 * Each round of a loop ends by closing the window and advancing the clock, so the next one starts
 * without it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "support/SettingsPages.h"
#include "platform/scene/Image.h"
#include "storage/ImageSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "ui/windows/PictureChooserScreen.h"
#include "ui/windows/PanelControl.h"
#include "ui/windows/SettingsScreen.h"

namespace ui {
namespace {

using testing::UiFixture;

// One chooser and where its choice lives. The pointers to members let one test body reach a
// different setting, picture list and record field for each row.
struct Chooser {
  const char* name;
  void (*show)(PopUpManager&, std::function<void()>);
  const char* templateName;
  int storage::GameSettings::*setting;
  std::vector<std::string> storage::ImageSettings::*pictures;
  int storage::RecordPref::*stored;
};

// The order matters: AChoiceShowsOnTheTableBehindAtOnce pairs its expected calls with these rows
// by index.
const Chooser kChoosers[] = {
    {"background", [](PopUpManager& m, std::function<void()> f) { m.ShowPlayBackground(std::move(f)); }, PlayBackgroundScreen::kTemplate,
     &storage::GameSettings::visualPlayBackgroundSet, &storage::ImageSettings::background,
     &storage::RecordPref::visualPlayBackgroundSet},
    {"back", [](PopUpManager& m, std::function<void()> f) { m.ShowCardBack(std::move(f)); }, CardBackScreen::kTemplate, &storage::GameSettings::visualCardBacksSet,
     &storage::ImageSettings::cardbackHiResolurion, &storage::RecordPref::visualCardBacksSet},
    {"face", [](PopUpManager& m, std::function<void()> f) { m.ShowCardFace(std::move(f)); }, CardFaceScreen::kTemplate, &storage::GameSettings::visualCardFace,
     &storage::ImageSettings::cardFacesIcon, &storage::RecordPref::visualCardFacesSet},
};

class PictureChooserTest : public UiFixture {
 protected:
  // Advances half a second after showing, so the window is up before it is searched for. Returns
  // null when no node is found under the template's name.
  PictureChooserScreen* Open(const Chooser& c, std::function<void()> onClose = {}) {
    c.show(*manager, std::move(onClose));
    host.Advance(0.5);
    platform::Node* window = Find(c.templateName);
    return window ? window->GetComponent<PictureChooserScreen>() : nullptr;
  }
  // Collects every marked index instead of stopping at the first, so no mark and two marks both
  // fail a comparison with a single index.
  static std::vector<int> Marked(const PictureChooserScreen& screen) {
    std::vector<int> marked;
    for (std::size_t i = 0; i < screen.panelControl.size(); ++i) {
      if (screen.panelControl[i]->IsMarked()) marked.push_back(static_cast<int>(i));
    }
    return marked;
  }
};

TEST_F(PictureChooserTest, ShowsEveryPictureAndMarksTheCurrentOne) {
  for (const Chooser& c : kChoosers) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string>& pictures = storage::ImageSettings::instance().*c.pictures;
    Settings().*c.setting = 1;
    PictureChooserScreen* screen = Open(c);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->panelControl.size(), pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      EXPECT_EQ(screen->panelControl[i]->buttonImage->Sprite(), pictures[i]);
    }
    // The braces make a list holding the one value 1, where parentheses would make a list of one
    // zero.
    EXPECT_EQ(Marked(*screen), std::vector<int>{1});
    screen->OnBack();
    host.Advance(0.5);
  }
}

TEST_F(PictureChooserTest, TappingAPictureChoosesItAndTheChosenOneStaysChosen) {
  for (const Chooser& c : kChoosers) {
    SCOPED_TRACE(c.name);
    Settings().*c.setting = 0;
    PictureChooserScreen* screen = Open(c);
    Tap(screen->panelControl[2]->GetNode());
    EXPECT_EQ(Settings().*c.setting, 2);
    EXPECT_EQ(Marked(*screen), std::vector<int>{2});
    Tap(screen->panelControl[2]->GetNode());
    EXPECT_EQ(Settings().*c.setting, 2);
    EXPECT_EQ(Marked(*screen), std::vector<int>{2});
    screen->OnBack();
    host.Advance(0.5);
  }
}

// The faces and the felt change on the table behind the chooser at once; a new back waits for
// the next deal.
TEST_F(PictureChooserTest, AChoiceShowsOnTheTableBehindAtOnce) {
  testing::RecordingTable table;
  manager->services.tableLook = &table;
  // One list for each row of kChoosers: background, back, face. The empty list in the middle
  // demands that a new back makes no call.
  const std::vector<std::string> expected[] = {{"felt"}, {}, {"faces"}};
  for (std::size_t i = 0; i < std::size(kChoosers); ++i) {
    const Chooser& c = kChoosers[i];
    SCOPED_TRACE(c.name);
    Settings().*c.setting = 0;
    PictureChooserScreen* screen = Open(c);
    ASSERT_NE(screen, nullptr);
    // Drops whatever opening the chooser recorded, so only the tap is measured.
    table.calls.clear();
    Tap(screen->panelControl[1]->GetNode());
    EXPECT_EQ(table.calls, expected[i]);
    // The picture already chosen changes nothing.
    table.calls.clear();
    Tap(screen->panelControl[1]->GetNode());
    EXPECT_TRUE(table.calls.empty());
    manager->Close();
    host.Advance(0.5);
  }
}

TEST_F(PictureChooserTest, AStoredIndexOutsideTheListMarksTheDefaultPicture) {
  const storage::GameSettings defaults;
  for (const Chooser& c : kChoosers) {
    SCOPED_TRACE(c.name);
    // Opening alone is enough to replace the index: the setting itself is expected to hold the
    // default afterwards, not just the mark.
    Settings().*c.setting = 99;
    PictureChooserScreen* screen = Open(c);
    EXPECT_EQ(Marked(*screen), std::vector<int>{defaults.*c.setting});
    EXPECT_EQ(Settings().*c.setting, defaults.*c.setting);
    screen->OnBack();
    host.Advance(0.5);
  }
}

TEST_F(PictureChooserTest, AChoiceIsStoredBeforeTheChooserCloses) {
  for (const Chooser& c : kChoosers) {
    SCOPED_TRACE(c.name);
    Settings().*c.setting = 0;
    PictureChooserScreen* screen = Open(c);
    Tap(screen->panelControl[1]->GetNode());
    // Read from the store while the chooser is still open, so the tap itself must have written the
    // record, not OnBack.
    const auto record = storage::PlayerPrefAPI::ParseSetting(store.GetString(storage::PrefKeys::Setting));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->settings.*c.stored, 1);
    screen->OnBack();
    host.Advance(0.5);
  }
}

TEST_F(PictureChooserTest, ClosingAChooserRefreshesTheSettingsPreviews) {
  Settings().visualCardBacksSet = 0;
  manager->ShowSettings();
  host.Advance(0.5);
  auto* settings = Find(SettingsScreen::kTemplate)->GetComponent<SettingsScreen>();
  const std::vector<std::string>& backs = storage::ImageSettings::instance().cardbackHiResolurion;
  EXPECT_EQ(settings->visualCardBackImage->Sprite(), backs[0]);
  platform::Node* preview = Find(SettingsScreen::kTemplate)->FindDescendant("CardBack");
  // The preview may sit on a page that is not in front; its chip, if there is one, is tapped first
  // so that the preview can be hit.
  if (platform::Node* chip = test_support::SettingsPageChipFor(preview)) Tap(*chip);
  Tap(*preview);
  host.Advance(0.5);
  auto* chooser = Find(CardBackScreen::kTemplate)->GetComponent<PictureChooserScreen>();
  Tap(chooser->panelControl[3]->GetNode());
  // The preview behind keeps the first back until the chooser closes, although picture 3 has been
  // tapped.
  EXPECT_EQ(settings->visualCardBackImage->Sprite(), backs[0]);
  chooser->OnBack();
  host.Advance(0.5);
  EXPECT_EQ(settings->visualCardBackImage->Sprite(), backs[3]);
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{SettingsScreen::kTemplate});
}

}  // namespace
}  // namespace ui
