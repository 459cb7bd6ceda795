#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The platform's device orientations, numbered as the game's stored data and layout code expect.
enum class DeviceOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

// The player's orientation option, numbered as stored in the settings record.
enum class OrientationOption { Auto = 0, Portrait = 1, LandSpace = 2 };

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize&) const = default;
};

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// What the game may ask about the machine it runs on. The identifier is made once and kept in the
// data folder; language, model and system come from the process; screen values are set by the
// backend when the window opens or changes.
class Device {
 public:
  static constexpr const char* kIdentifierFile = "device_id";

  explicit Device(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

  // Read from the data folder, or made and stored there on first use. When the folder can't be
  // written the identifier still holds for this run (and a warning is logged).
  const std::string& UniqueIdentifier();

  // The language name of a locale text such as "de_DE.UTF-8" ("German"); "English" when unknown.
  static std::string LanguageFromLocale(std::string_view locale);
  // The message locale of this process: LC_ALL, else LC_MESSAGES, else LANG (empty ones skipped).
  static std::string LocaleFromEnvironment();
  static std::string SystemLanguage() { return LanguageFromLocale(LocaleFromEnvironment()); }

  static std::string Model();
  static std::string OperatingSystem();

  // The safe area follows the whole screen on each resize; a backend with cut-outs sets it after.
  void SetScreenSize(ScreenSize size);
  void SetSafeArea(ScreenRect area) { safeArea_ = area; }
  void SetOrientation(DeviceOrientation orientation) { orientation_ = orientation; }
  // The desktop counts as a tablet; --phone gives the phone rules.
  void SetPhone(bool phone) { tablet_ = !phone; }

  ScreenSize Screen() const { return screen_; }
  ScreenRect SafeArea() const { return safeArea_; }
  DeviceOrientation Orientation() const { return orientation_; }
  bool IsTablet() const { return tablet_; }

  // The orientation the game lays out for: phones are always portrait; a tablet follows the option,
  // and with Auto a window wider than tall is landscape.
  static DeviceOrientation EffectiveOrientation(OrientationOption option, bool isTablet, ScreenSize window);
  DeviceOrientation EffectiveOrientation(OrientationOption option) const {
    return EffectiveOrientation(option, tablet_, screen_);
  }
  static bool IsVertical(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::Portrait || orientation == DeviceOrientation::PortraitUpsideDown;
  }

 private:
  std::filesystem::path dataFolder_;
  std::optional<std::string> identifier_;
  ScreenSize screen_;
  ScreenRect safeArea_;
  DeviceOrientation orientation_ = DeviceOrientation::Portrait;
  bool tablet_ = true;
};

}  // namespace platform
