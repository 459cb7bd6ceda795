/*
 * Turns the catalogue's JSON text into a LocalizationSettings value or an error message. Parse
 * checks the size, then the nesting while parsing, and then copies the fields through Read and
 * ReadLanguage. Those helpers report trouble by throwing, and Parse turns the exception into an
 * empty result, so a caller gets a whole catalogue or none.
 */
#include "services/localization/LocalizationSettings.h"

#include <nlohmann/json.hpp>

namespace services::localization {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxBytes = 64 * 1024;
// Counted from 0 at the root: the languages list starts at depth 1, a language at 2 and its fields
// lie at 3, which leaves one level for unknown fields that nest.
constexpr int kMaxDepth = 4;

// Reads an optional field: absent keeps the default, a wrong type throws json::type_error.
template <typename T>
void Read(const json& object, const char* key, T& field) {
  // A JSON null counts as present, so a null name throws rather than keeping the default.
  if (const auto it = object.find(key); it != object.end()) field = it->get<T>();
}

// A missing code or text file is accepted here and stays empty; the manager leaves such languages
// out when it collects the usable ones.
LocalizedLanguage ReadLanguage(const json& item) {
  if (!item.is_object()) throw std::invalid_argument("a language is not an object");
  LocalizedLanguage l;
  Read(item, "languageName", l.languageName);
  Read(item, "isLanguageEnabled", l.isLanguageEnabled);
  Read(item, "langaugeDisplayName", l.langaugeDisplayName);
  Read(item, "languageCode", l.languageCode);
  Read(item, "languageFlag", l.languageFlag);
  Read(item, "localizedTextFile", l.localizedTextFile);
  Read(item, "SMTextFile", l.SMTextFile);
  Read(item, "disableBoldText", l.disableBoldText);
  Read(item, "fontAsset", l.fontAsset);
  Read(item, "sourceFontFileName", l.sourceFontFileName);
  Read(item, "fontAtlasSize", l.fontAtlasSize);
  Read(item, "showFontSettings", l.showFontSettings);
  return l;
}

}  // namespace

std::optional<LocalizationSettings> LocalizationSettings::Parse(const std::string& text, std::string& error) {
  try {
    // A catalogue is small and flat; the limits keep a hostile file from costing memory or stack.
    if (text.size() > kMaxBytes) throw std::length_error("the catalogue is larger than 64 KiB");
    const json root = json::parse(text, [](int depth, json::parse_event_t, json&) {
      if (depth > kMaxDepth) throw std::length_error("the catalogue nests too deep");
      return true;
    });
    if (!root.is_object()) throw std::invalid_argument("the catalogue is not an object");
    LocalizationSettings s;
    Read(root, "useLocalization", s.useLocalization);
    Read(root, "defaultLanguage", s.defaultLanguage);
    Read(root, "localizeToSystemDetectedLanguage", s.localizeToSystemDetectedLanguage);
    Read(root, "fontsImported", s.fontsImported);
    // No list at all still makes a valid catalogue, one without languages.
    if (const auto it = root.find("localizedLanguages"); it != root.end()) {
      if (!it->is_array()) throw std::invalid_argument("localizedLanguages is not a list");
      for (const auto& item : *it) s.localizedLanguages.push_back(ReadLanguage(item));
    }
    return s;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace services::localization
