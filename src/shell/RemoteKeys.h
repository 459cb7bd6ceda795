#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/IRemoteConfigService.h"
#include "shell/RemoteValues.h"

namespace shell {

// Every remote key the game registers, in registration order, with the field its value is
// copied into; the registered default is the field's value when the table is built.
class RemoteKeys {
 public:
  using Field = std::variant<std::monostate, std::string RemoteValues::*, int RemoteValues::*,
                             std::int64_t RemoteValues::*, double RemoteValues::*, float RemoteValues::*,
                             bool RemoteValues::*>;
  struct Key {
    const char* name;
    Field field;
    const char* fixedDefault = "";  // for keys copied nowhere
  };

  static const std::vector<Key>& All();

  // The defaults table from the values' current fields.
  static RemoteConfigDefaults Defaults(const RemoteValues& values);
  // Copies every key's value into its field; a value that is not of the field's type is logged
  // and the field keeps what it had.
  static void CopyAll(const IRemoteConfigService& service, RemoteValues& values);
  // Why a remote document (a JSON object) gives the game nothing it can use: it has none of the
  // keys, or each one it has holds a value not of its field's type (a text field takes only a
  // JSON string). "" when at least one value can be used.
  static std::string WhyUnusable(std::string_view document);
  // Copies one value into one field, as CopyAll does.
  static void Copy(const IRemoteConfigService& service, const std::string& key, Field field, RemoteValues& values);
};

}  // namespace shell
