/*
 * Turns a key into its name by using the enum value as an index, so the table must list the names
 * in the order Key declares them.
 */
#include "platform/input/Keys.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<const char*, 62> kNames{
    "Unknown", "Escape", "Enter", "Space", "Backspace", "Tab", "Left", "Right", "Up", "Down",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "PageUp", "PageDown", "Home", "End",
};
static_assert(kNames.size() == static_cast<std::size_t>(Key::End) + 1, "a name for every key");

}  // namespace

const char* KeyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  // A value outside the enum, even a negative one, becomes an index past the table and reads as
  // "Unknown".
  return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace platform
