// The calendar's nickname editor as a player uses it: keys typed into the field, then a click on
// Save, with no Enter between.
#include <string>
#include <vector>

#include "GameFixture.h"

#include "daily/Nickname.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "storage/GameSettings.h"
#include "storage/PrefKeys.h"
#include "ui/windows/InputWindowScreen.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/WindowTexts.h"

namespace e2e {
namespace {

using platform::Key;

class NicknameRouteTest : public GameFixture {
 protected:
  // The device identifier of a first start is a UUID, as the desktop makes them.
  void OnWorldMade() override {
    storage::GameSettings::instance().deviceUniqueIdentifier = "3f2a1b4c-9d8e-4f7a-8b6c-5d4e3f2a1b0c";
  }
  // The editor opened from the calendar's Nickname button.
  ui::InputWindowScreen* OpenEditor() {
    Open(1);
    if (!driver->ChoosePlayMenu("Daily Challenge")) return nullptr;
    platform::Node* calendar = Find("CalendarPref");
    if (calendar == nullptr || !driver->TapNode(calendar->FindDescendant("Nickname"))) return nullptr;
    platform::Node* input = Find("InputPref");
    return input ? input->GetComponent<ui::InputWindowScreen>() : nullptr;
  }
  void Type(const std::vector<Key>& keys) {
    for (const Key key : keys) host->Key(key);
    driver->Settle();
  }
  bool Press(ui::InputWindowScreen& editor, const std::string& caption) {
    for (ui::ResultButtonIniter* button : editor.buttons) {
      if (button->text->String() == caption) return driver->TapNode(&button->GetNode());
    }
    ADD_FAILURE() << "no button " << caption;
    return false;
  }
};

// What the field shows is what Save takes; a name the rules refuse keeps the editor open with
// the reason under the field, and stores nothing.
TEST_F(NicknameRouteTest, SaveTakesTheTypedNameAndARefusedOneSaysWhy) {
  struct Case {
    const char* name;
    std::vector<Key> typed;
    bool accepted;
    std::string stored;
  };
  const Case cases[] = {
      {"letters and digits", {Key::A, Key::C, Key::E, Key::Num7}, true, "ACE7"},
      {"a blank inside", {Key::A, Key::Space, Key::B}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::InputWindowScreen* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    const std::string before = storage::GameSettings::instance().playerName;
    ASSERT_TRUE(driver->TapNode(Find("Delete")));
    Type(c.typed);
    ASSERT_TRUE(Press(*editor, "Save"));
    if (c.accepted) {
      EXPECT_FALSE(IsOpen("InputPref")) << "the editor closes";
      EXPECT_EQ(store.GetString(storage::PrefKeys::Name), c.stored);
      EXPECT_EQ(storage::GameSettings::instance().playerName, c.stored);
    } else {
      ASSERT_TRUE(IsOpen("InputPref")) << "a refused name leaves the editor open";
      EXPECT_EQ(editor->hintText->String(), ui::window_texts::kNicknameRefused.text);
      EXPECT_EQ(store.GetString(storage::PrefKeys::Name), before);
      host->Render();
      EXPECT_TRUE(host->SavePng(OutputPath("windows") / "nickname_refused.png"));
    }
  }
}

// The name a first start makes is one the editor saves back unchanged.
TEST_F(NicknameRouteTest, TheDefaultNameSavesAsItIs) {
  ui::InputWindowScreen* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  const std::string name = store.GetString(storage::PrefKeys::Name);
  ASSERT_EQ(name, "ID3f2a1b4c9d");
  EXPECT_TRUE(daily::Nickname::IsAccepted(name)) << name;
  ASSERT_TRUE(Press(*editor, "Save"));
  EXPECT_FALSE(IsOpen("InputPref"));
  EXPECT_EQ(store.GetString(storage::PrefKeys::Name), name);
}

}  // namespace
}  // namespace e2e
