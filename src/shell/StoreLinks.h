#pragma once

#include <string>

namespace shell {

// The store the game was installed from and the address of its page there, as the phone build
// names them; the desktop has no installer name and uses the links it is configured with.
class StoreLinks {
 public:
  // The store's name from the installer's package name; any other installer is "Google Play".
  static std::string StoreName(const std::string& installer);
  // The store's page of the application; empty (logged) for a store it doesn't know.
  static std::string LinkFor(const std::string& storeName, const std::string& applicationId,
                             const std::string& appleStoreId);
  // The configured link when there is one (logging when it differs from the computed one, with
  // the message's prefix, e.g. "New GetGameRatingLink() got "), else the computed one.
  static std::string Choose(const std::string& computed, const std::string& configured, const std::string& what);
};

}  // namespace shell
