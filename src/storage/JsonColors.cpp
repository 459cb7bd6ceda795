/*
 * Builds a colour from a JSON array of channels, with alpha 1 when there is no fourth, or from a
 * hex string.
 */
#include "storage/JsonColors.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace storage {

platform::Color ColorFromJson(const nlohmann::json& j) {
  if (j.is_array()) {
    const float a = j.size() > 3 ? j.at(3).get<float>() : 1.0f;
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), a};
  }
  const std::string text = j.get<std::string>();
  if (text.size() != 7 && text.size() != 9) throw std::invalid_argument("bad colour " + text);
  if (text[0] != '#') throw std::invalid_argument("bad colour " + text);
  const auto value = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  if (text.size() == 7) return platform::Color::FromHex(value);
  // "#11223380" shifts down to the colour 0x112233, and its low byte 0x80 gives alpha 128 / 255,
  // about 0.5.
  return platform::Color::FromHex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

}  // namespace storage
