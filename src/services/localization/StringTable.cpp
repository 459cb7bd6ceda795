/*
 * Builds a map from tag to text out of one XML document and looks tags up in it. Parsing is all or
 * nothing: the first bad entry ends it with a reason, so a caller can't get a half-filled table.
 */
#include "services/localization/StringTable.h"

#include <pugixml.hpp>

namespace services::localization {

std::optional<StringTable> StringTable::Parse(std::string_view xml, std::string& error) {
  if (xml.size() > kMaxBytes) {
    error = "the string table is larger than 1 MiB";
    return std::nullopt;
  }
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
    return std::nullopt;
  }
  const pugi::xml_node root = document.document_element();
  if (!root) {
    error = "the document has no root element";
    return std::nullopt;
  }
  StringTable table;
  int index = 0;
  for (const pugi::xml_node entry : root.children("string")) {
    // Counts `string` children from 1, so a third one without a text reports "entry 3 has no
    // text"; with both attributes missing, `name` is reported.
    ++index;
    const pugi::xml_attribute name = entry.attribute("name");
    const pugi::xml_attribute text = entry.attribute("text");
    if (!name || !text) {
      error = "entry " + std::to_string(index) + " has no " + (name ? "text" : "name");
      return std::nullopt;
    }
    if (!table.entries_.emplace(name.value(), text.value()).second) {
      error = std::string("the tag ") + name.value() + " is defined twice";
      return std::nullopt;
    }
  }
  return table;
}

std::optional<std::string> StringTable::Find(std::string_view tag) const {
  // The map's transparent std::less<> lets a string_view be looked up without building a
  // std::string.
  const auto it = entries_.find(tag);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

}  // namespace services::localization
