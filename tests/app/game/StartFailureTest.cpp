// A start that fails before the window opens tells the player in a message box too: a start
// from the desktop's menu has no terminal for stderr.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/Application.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/NativeDialog.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using platform::testing::ScopedEnv;
using platform::testing::TempFolder;

// Stands for the system's message box: records what it was asked to show and answers at once.
class RecordingDialog : public platform::INativeDialog {
 public:
  void Show(const platform::DialogText& text, std::function<void()> onButton) override {
    shown.push_back(text);
    if (onButton) onButton();
  }
  void Ask(const platform::ChoiceText& text, std::function<void()> /*onConfirm*/) override { asked.push_back(text); }
  std::vector<platform::DialogText> shown;
  std::vector<platform::ChoiceText> asked;
};

TEST(StartFailure, ASecondGameOnTheSameFolderSaysSoInAMessageBox) {
  TempFolder data;
  const ScopedEnv folderVariable("FREECELL_DATA_DIR", nullptr);
  // The first game holds the folder.
  const platform::DataFolderLock first(data.Path());
  Options options;
  options.dataDir = data.Path().string();
  RecordingDialog dialog;
  platform::LogCapture log;
  EXPECT_EQ(Application::Run(options, &dialog), 1);
  platform::Log::OpenFile("");

  ASSERT_EQ(dialog.shown.size(), 1u);
  EXPECT_EQ(dialog.shown[0].title, "FreeCell");
  EXPECT_NE(dialog.shown[0].message.find("already open"), std::string::npos) << dialog.shown[0].message;
  EXPECT_NE(dialog.shown[0].message.find(data.Path().string()), std::string::npos) << dialog.shown[0].message;
  EXPECT_EQ(dialog.shown[0].button, "OK");
  EXPECT_TRUE(dialog.asked.empty());
  EXPECT_TRUE(log.Contains("in use by another freecell", platform::LogLevel::Error));
}

}  // namespace
}  // namespace app
