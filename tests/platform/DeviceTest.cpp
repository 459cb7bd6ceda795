/*
 * Checks the device facts the platform layer reports: a persistent identifier, the language, the
 * model and system texts, the safe area and the effective orientation. The identifier tests build
 * a Device on a temporary folder and compare what it returns with what it leaves on disk; a second
 * Device on the same folder stands for the next run. Language and orientation are mostly checked
 * through static functions fed from tables, then once more with real environment variables or a
 * Device that holds its own screen size and phone flag.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <cctype>

#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// Random UUID text: 8-4-4-4-12 lower-case hex digits, version 4, RFC 4122 variant.
bool IsRandomUuid(const std::string& text) {
  // The length is settled first, so the fixed indices 14 and 19 used below are within the text.
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // Compares both ways: a dash missing from its place fails, and so does a dash anywhere else.
    if (dash != (text[i] == '-')) return false;
    // The cast matters because isdigit is undefined for a negative char.
    if (!dash && !(std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] >= 'a' && text[i] <= 'f'))) return false;
  }
  // Index 14 opens the third group and holds the version; index 19 opens the fourth and holds the
  // variant, whose top two bits 10 leave 8, 9, a or b.
  return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

TEST(DeviceIdentifierTest, MadeOnceAndKeptInTheDataFolder) {
  TempFolder folder;
  std::string first = Device(folder.Path()).UniqueIdentifier();
  EXPECT_TRUE(IsRandomUuid(first)) << first;
  // The file holds the identifier plus a newline, which must be stripped on reading or the second
  // Device would return a different text.
  EXPECT_EQ(ReadFile(folder / Device::kIdentifierFile), first + "\n");
  EXPECT_EQ(Device(folder.Path()).UniqueIdentifier(), first);
}

TEST(DeviceIdentifierTest, DifferentDataFoldersGetDifferentIdentifiers) {
  TempFolder a;
  TempFolder b;
  EXPECT_NE(Device(a.Path()).UniqueIdentifier(), Device(b.Path()).UniqueIdentifier());
}

TEST(DeviceIdentifierTest, StoredIdentifierIsKeptEvenInAnotherForm) {
  TempFolder folder;
  // Not a UUID, yet a usable single word: the blanks around it are trimmed and the rest is kept,
  // so an existing identifier survives.
  testing::WriteFile(folder / Device::kIdentifierFile, "  legacy-ID-42 \n");
  EXPECT_EQ(Device(folder.Path()).UniqueIdentifier(), "legacy-ID-42");
}

TEST(DeviceIdentifierTest, DamagedFileIsReplacedByANewIdentifier) {
  // The third text begins with a NUL, so its length of 9 is given explicitly; built from the bare
  // literal it would be an empty string and repeat the first case.
  const std::string damaged[] = {"", "\n\n", std::string("\0\x01garbage", 9), "has spaces inside"};
  for (const auto& text : damaged) {
    TempFolder folder;
    testing::WriteFile(folder / Device::kIdentifierFile, text);
    std::string id = Device(folder.Path()).UniqueIdentifier();
    EXPECT_TRUE(IsRandomUuid(id)) << id;
    EXPECT_EQ(ReadFile(folder / Device::kIdentifierFile), id + "\n");
    // What was there is kept beside it, unless there was nothing but blanks.
    const auto copy = folder / (std::string(Device::kIdentifierFile) + ".corrupt");
    // The first two texts are blank and leave no copy; the other two must be found in the copy
    // byte for byte.
    const bool blank = text.find_first_not_of(" \n") == std::string::npos;
    EXPECT_EQ(std::filesystem::exists(copy), !blank);
    if (!blank) {
      EXPECT_EQ(ReadFile(copy), text);
    }
  }
}

TEST(DeviceIdentifierTest, UnwritableFolderStillGivesAStableIdentifierForTheRun) {
  TempFolder folder;
  // A plain file as the parent makes it impossible to create the folder. With nothing on disk to
  // read back, the same Device object has to remember its identifier between the two calls.
  testing::WriteFile(folder / "file", "in the way");
  Device device(folder / "file" / "freecell");
  std::string id = device.UniqueIdentifier();
  EXPECT_TRUE(IsRandomUuid(id)) << id;
  EXPECT_EQ(device.UniqueIdentifier(), id);
}

TEST(DeviceLanguageTest, LocaleNamesTheLanguage) {
  // The part before the first separator decides, in either letter case: "DE_de" and "de_DE@euro"
  // both give German. Chinese also needs the region, with CN, SG or none giving Simplified and TW
  // or HK Traditional. Unknown codes and the C and POSIX locales fall back to English.
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "English"},  {"fr_FR.UTF-8", "French"},      {"de_DE@euro", "German"},
      {"es_MX", "Spanish"},        {"it_IT.utf8", "Italian"},      {"pt_BR.UTF-8", "Portuguese"},
      {"ru_RU.KOI8-R", "Russian"}, {"ja_JP.eucJP", "Japanese"},    {"ko_KR.UTF-8", "Korean"},
      {"hi_IN", "Hindi"},          {"tr_TR.UTF-8", "Turkish"},     {"pl_PL", "Polish"},
      {"nl_BE.UTF-8", "Dutch"},    {"uk_UA", "Ukrainian"},         {"sv_SE", "Swedish"},
      {"nb_NO.UTF-8", "Norwegian"}, {"sr_RS@latin", "SerboCroatian"}, {"DE_de", "German"},
      {"fr", "French"},            {"pt-PT", "Portuguese"},
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
      {"C", "English"},            {"POSIX", "English"},           {"C.UTF-8", "English"},
      {"", "English"},             {"xx_YY", "English"},           {"english", "English"},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(Device::LanguageFromLocale(locale), language) << locale;
  }
}

TEST(DeviceLanguageTest, EnvironmentPrecedenceIsAllThenMessagesThenLang) {
  using testing::ScopedEnv;
  ScopedEnv all("LC_ALL", "de_DE.UTF-8");
  ScopedEnv messages("LC_MESSAGES", "fr_FR.UTF-8");
  ScopedEnv lang("LANG", "ja_JP.UTF-8");
  EXPECT_EQ(Device::SystemLanguage(), "German");
  {
    // An empty variable counts as unset, so the answer moves on to LC_MESSAGES. Each further
    // override removes one more source until the English default is left.
    ScopedEnv emptyAll("LC_ALL", "");
    EXPECT_EQ(Device::SystemLanguage(), "French");
    ScopedEnv noMessages("LC_MESSAGES", nullptr);
    EXPECT_EQ(Device::SystemLanguage(), "Japanese");
    ScopedEnv noLang("LANG", nullptr);
    EXPECT_EQ(Device::SystemLanguage(), "English");
  }
}

TEST(DeviceTest, ModelAndSystemTextsAreFilled) {
  EXPECT_FALSE(Device::Model().empty());
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(Device::OperatingSystem().rfind("Linux ", 0), 0u) << Device::OperatingSystem();
}

TEST(DeviceTest, SafeAreaFollowsEachResizeUntilTheBackendSetsOne) {
  Device device("/unused");
  device.SetScreenSize({1280, 720});
  EXPECT_EQ(device.SafeArea(), (ScreenRect{0, 0, 1280, 720}));
  device.SetSafeArea({0, 40, 1280, 640});
  EXPECT_EQ(device.SafeArea(), (ScreenRect{0, 40, 1280, 640}));
  // A resize drops the safe area set before it and goes back to the whole screen, so a backend
  // with insets has to set them again after each resize.
  device.SetScreenSize({800, 1200});
  EXPECT_EQ(device.Screen(), (ScreenSize{800, 1200}));
  EXPECT_EQ(device.SafeArea(), (ScreenRect{0, 0, 800, 1200}));
}

TEST(DeviceOrientationTest, EffectiveOrientationFollowsOptionDeviceKindAndWindow) {
  using O = OrientationOption;
  using D = DeviceOrientation;
  const ScreenSize wide{1920, 1080};
  const ScreenSize tall{1080, 1920};
  const ScreenSize square{1000, 1000};
  struct Case {
    O option;
    bool tablet;
    ScreenSize window;
    D expected;
  };
  // Without the tablet flag the result is Portrait whatever the option or window. A tablet follows
  // an explicit option, and under Auto the window must be wider than tall for landscape: 1000x1000
  // counts as Portrait.
  const Case cases[] = {
      {O::Auto, true, wide, D::LandscapeLeft},       {O::Auto, true, tall, D::Portrait},
      {O::Auto, true, square, D::Portrait},          {O::Portrait, true, wide, D::Portrait},
      {O::LandSpace, true, tall, D::LandscapeLeft},  {O::Auto, false, wide, D::Portrait},
      {O::LandSpace, false, wide, D::Portrait},      {O::Portrait, false, tall, D::Portrait},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Device::EffectiveOrientation(c.option, c.tablet, c.window), c.expected)
        << "option " << static_cast<int>(c.option) << " tablet " << c.tablet << " " << c.window.width << "x"
        << c.window.height;
  }
}

TEST(DeviceOrientationTest, DesktopIsATabletUntilThePhoneFlag) {
  Device device("/unused");
  device.SetScreenSize({1920, 1080});
  EXPECT_TRUE(device.IsTablet());
  EXPECT_EQ(device.EffectiveOrientation(OrientationOption::Auto), DeviceOrientation::LandscapeLeft);
  // The window stays 1920x1080, so the change to Portrait comes from the phone flag alone.
  device.SetPhone(true);
  EXPECT_FALSE(device.IsTablet());
  EXPECT_EQ(device.EffectiveOrientation(OrientationOption::Auto), DeviceOrientation::Portrait);
  EXPECT_TRUE(Device::IsVertical(DeviceOrientation::PortraitUpsideDown));
  EXPECT_FALSE(Device::IsVertical(DeviceOrientation::LandscapeRight));
}

}  // namespace
}  // namespace platform
