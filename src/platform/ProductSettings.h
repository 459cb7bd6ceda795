#pragma once

// The product's own settings: every address, identifier and name that the game uses to reach
// the outside world lives here and nowhere else. An empty address means the product has none
// yet, and the feature that would use it does the honest thing (stays offline, sends nothing,
// or leaves the recipient blank).
namespace platform::product {

// The shown name of the game (window title, notification titles, mail subjects).
inline constexpr const char* kName = "FreeCell";

// The reverse-DNS application id: desktop entry, AppStream metadata, icon names, and the
// software-centre page that the update and rating links open.
inline constexpr const char* kApplicationId = "com.veko.freecell";

// The remote-configuration document (HTTPS GET of one JSON object). None yet: offline.
inline constexpr const char* kConfigEndpoint = "";

// The monitoring service's base address ("/api/trackEvent", "/api/alert"). None yet: nothing
// is sent.
inline constexpr const char* kMonitoringBaseUrl = "";

// The support mail address. None yet: "Write Email" opens a mail with no recipient.
inline constexpr const char* kSupportEmail = "";

}  // namespace platform::product
