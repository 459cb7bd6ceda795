/*
 * Turns JSON text into typed records in two steps: ParseObject makes sure the text is a JSON
 * object, then the public parsers check the types of the members. The first failure ends the parse
 * and leaves its reason in error, so a caller never gets a half-filled result.
 */
#include "shell/RemoteJson.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace shell {
namespace {

using nlohmann::json;

std::optional<json> ParseObject(const std::string& text, std::string& error) {
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  if (!value.is_object()) {
    error = std::string("not a JSON object but ") + value.type_name();
    return std::nullopt;
  }
  return value;
}

template <typename T>
bool ReadField(const json& object, const char* name, T& out, std::string& error) {
  const auto found = object.find(name);
  // An absent field counts as success and leaves out untouched. A null is present, so it fails the
  // type check instead.
  if (found == object.end()) return true;
  if constexpr (std::is_same_v<T, bool>) {
    if (!found->is_boolean()) return error = std::string(name) + " is not a boolean", false;
  } else {
    if (!found->is_string()) return error = std::string(name) + " is not text", false;
  }
  out = found->get<T>();
  return true;
}

}  // namespace

std::optional<std::map<std::string, float>> RemoteJson::ParseEventSendProbability(const std::string& text,
                                                                                  std::string& error) {
  const auto object = ParseObject(text, error);
  if (!object) return std::nullopt;
  std::map<std::string, float> table;
  for (const auto& [name, value] : object->items()) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
      // One bad entry refuses the whole table, including the entries already read.
      error = "the value of " + name + " is not a number";
      return std::nullopt;
    }
    table[name] = value.get<float>();
  }
  return table;
}

std::optional<RemotePopupData> RemoteJson::ParseRemotePopup(const std::string& text, std::string& error) {
  const auto object = ParseObject(text, error);
  if (!object) return std::nullopt;
  RemotePopupData popup;
  if (!ReadField(*object, "isActive", popup.isActive, error) || !ReadField(*object, "title", popup.title, error) ||
      !ReadField(*object, "text", popup.text, error)) {
    return std::nullopt;
  }
  return popup;
}

}  // namespace shell
