/*
 * Answers questions about the machine from three sources: a file in the data folder, the process's
 * environment and uname, and values set from outside. UniqueIdentifier tries memory, then the
 * file, and only then makes a new identifier and tries to store it. The locale text is cut into a
 * code and a rest, and the code is looked up in a table. SetScreenSize overwrites the safe area,
 * so a narrower area must be set after it.
 */
#include "platform/Device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <random>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/Log.h"

namespace platform {

namespace {

constexpr const char* kTag = "Device";
constexpr const char* kFallbackLanguage = "English";
// An identifier is one line of at most 128 characters; more is no identifier of ours.
constexpr std::size_t kMaxIdentifierFileBytes = 4096;

struct LanguageName {
  std::string_view code;
  std::string_view name;
};

// ISO 639 codes to the language names the game reports; Chinese is decided by region below.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

// The lambda takes unsigned char because tolower is undefined for negative char values.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The rest still has its separators, so this searches inside it: "_TW.UTF-8" and "-Hant" give
// traditional, while "_CN.UTF-8" or an empty rest gives simplified.
std::string ChineseName(std::string_view rest) {
  std::string lowered = Lower(rest);
  for (std::string_view traditional : {"tw", "hk", "mo", "hant"}) {
    if (lowered.find(traditional) != std::string::npos) return "ChineseTraditional";
  }
  return "ChineseSimplified";
}

std::string Trim(std::string text) {
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() of the reverse iterator points just past the last character that is no space. A text of
  // spaces alone is already empty by now, and nothing more is erased.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

// Looser than what NewIdentifier makes, so a stored identifier of another shape is kept as long as
// it has only letters, digits and hyphens.
bool LooksLikeIdentifier(const std::string& text) {
  return !text.empty() && text.size() <= 128 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

std::string NewIdentifier() {
  std::random_device entropy;
  std::array<unsigned char, 16> bytes{};
  for (auto& byte : bytes) byte = static_cast<unsigned char>(entropy() & 0xff);
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4: random
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

}  // namespace

// The returned reference points into this object's cached identifier, so it must not outlive the
// Device.
const std::string& Device::UniqueIdentifier() {
  if (identifier_) return *identifier_;
  const std::filesystem::path file = dataFolder_ / kIdentifierFile;
  const DataFile::Text stored = DataFile::Read(file, kMaxIdentifierFileBytes);
  // A missing or refused file leaves the text empty, which fails the check below and leads to a
  // new identifier.
  std::string text = Trim(stored.text);
  if (LooksLikeIdentifier(text)) return identifier_.emplace(std::move(text));

  // Set before the folder is touched, so a failure below still leaves an identifier to return.
  identifier_ = NewIdentifier();
  // If moving the old entry aside throws, the write is skipped too, so the damaged file is not
  // overwritten. An empty or blank file has nothing to keep and is simply replaced.
  try {
    // A damaged identifier is replaced, but kept: it may still be told apart by hand.
    if (stored.IsRefused()) {
      DataFile::MoveAside(file, stored.refusal + "; a new identifier made", kTag);
    } else if (!text.empty()) {
      DataFile::MoveAside(file, "the device identifier can't be read; a new one made", kTag);
    }
    std::filesystem::create_directories(dataFolder_);
    AtomicFile::Replace(file, *identifier_ + "\n");
  } catch (const std::exception& error) {
    Log::Warning(kTag, std::string("device identifier not kept: ") + error.what());
  }
  return *identifier_;
}

std::string Device::LanguageFromLocale(std::string_view locale) {
  // "pt-BR" gives the code "pt" and the rest "-BR". Without a separator, as in "C", end is npos
  // and substr takes the whole text, which matches no code and falls back to English.
  size_t end = locale.find_first_of("_-.@");
  std::string code = Lower(locale.substr(0, end));
  std::string_view rest = end == std::string_view::npos ? std::string_view{} : locale.substr(end);
  if (code == "zh") return ChineseName(rest);
  for (const auto& language : kLanguages) {
    if (language.code == code) return std::string(language.name);
  }
  return kFallbackLanguage;
}

std::string Device::LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}

std::string Device::Model() {
  utsname info{};
  if (uname(&info) != 0) return "unknown";
  return info.machine;
}

std::string Device::OperatingSystem() {
  utsname info{};
  if (uname(&info) != 0) return "unknown";
  return std::string(info.sysname) + " " + info.release;
}

void Device::SetScreenSize(ScreenSize size) {
  screen_ = size;
  // A safe area set for the old size may not fit the new one, so it starts again as the full
  // screen.
  safeArea_ = ScreenRect{0, 0, size.width, size.height};
}

DeviceOrientation Device::EffectiveOrientation(OrientationOption option, bool isTablet, ScreenSize window) {
  if (!isTablet) return DeviceOrientation::Portrait;
  switch (option) {
    case OrientationOption::Portrait:
      return DeviceOrientation::Portrait;
    case OrientationOption::LandSpace:
      return DeviceOrientation::LandscapeLeft;
    case OrientationOption::Auto:
      break;
  }
  // Auto on a tablet: 1280 by 720 is landscape, while a square window counts as portrait because
  // the comparison is strict.
  return window.width > window.height ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

}  // namespace platform
