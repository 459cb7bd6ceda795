/*
 * Turns the text of a JSON object into a flat map of strings and back. Parse checks the size
 * before reading, then depth, shape, key count and key length, and stops at the first breach with
 * the reason in error. Write stores each value as a JSON string, so 5 comes back as "5".
 */
#include "shell/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

namespace shell {
namespace {

using nlohmann::json;

std::string AsText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

}  // namespace

std::optional<RemoteConfigDocument::Values> RemoteConfigDocument::Parse(std::string_view text, std::string& error) {
  if (text.size() > kMaxBytes) {
    error = "document of " + std::to_string(text.size()) + " bytes is over the limit of " + std::to_string(kMaxBytes);
    return std::nullopt;
  }
  // Refusing an element in the callback drops it without stopping the parser, so the flag
  // remembers that the result is incomplete.
  bool tooDeep = false;
  const json::parser_callback_t depthGuard = [&tooDeep](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  json document;
  try {
    document = json::parse(text.begin(), text.end(), depthGuard);
  } catch (const json::exception& e) {
    error = std::string("not JSON: ") + e.what();
    return std::nullopt;
  }
  if (tooDeep) {
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  if (!document.is_object()) {
    error = std::string("not a JSON object but ") + document.type_name();
    return std::nullopt;
  }
  if (document.size() > kMaxKeys) {
    error = std::to_string(document.size()) + " keys, over the limit of " + std::to_string(kMaxKeys);
    return std::nullopt;
  }
  Values values;
  for (const auto& [key, value] : document.items()) {
    if (key.empty() || key.size() > kMaxKeyLength) {
      error = "a key of " + std::to_string(key.size()) + " characters";
      return std::nullopt;
    }
    // A skipped key stays out of the map, so a lookup can fall through to its default.
    if (value.is_null() || value.is_discarded()) continue;
    values[key] = AsText(value);
  }
  return values;
}

std::string RemoteConfigDocument::Write(const Values& values) {
  // An empty map must give {}: a plain json value would be written as null, which Parse refuses.
  json document = json::object();
  for (const auto& [key, value] : values) document[key] = value;
  return document.dump(1, ' ', false, json::error_handler_t::replace);
}

}  // namespace shell
