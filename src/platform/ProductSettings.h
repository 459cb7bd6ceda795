#pragma once

#include <array>
#include <string>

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

// The address the start-up latency check connects to (TCP). None yet: the configuration
// endpoint's host is pinged when there is one, else nothing.
inline constexpr const char* kPingHost = "";
inline constexpr unsigned short kPingPort = 443;

// The monitoring service's base address ("/api/trackEvent", "/api/alert"). None yet: nothing
// is sent.
inline constexpr const char* kMonitoringBaseUrl = "";

// Public time services the trusted clock asks (daytime protocol first, then NTP, then an HTTP
// "Date" header). The pool's default zones serve until the product has a vendor zone of its own.
inline constexpr std::array<const char*, 10> kDaytimeServers = {
    "time-a-g.nist.gov",   "time-b-g.nist.gov",   "time-c-g.nist.gov",   "time-d-g.nist.gov",
    "time-e-g.nist.gov",   "time-a-wwv.nist.gov", "time-b-wwv.nist.gov", "time-c-wwv.nist.gov",
    "time-d-wwv.nist.gov", "time-e-wwv.nist.gov"};
inline constexpr std::array<const char*, 5> kNtpServers = {"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org",
                                                           "3.pool.ntp.org", "pool.ntp.org"};
inline constexpr const char* kHttpTimeUrl = "https://www.google.com/";
inline constexpr unsigned short kDaytimePort = 13;
inline constexpr unsigned short kNtpPort = 123;

// The game's page in the desktop software centre, by its AppStream id: where the rating and update
// links send the player, since the desktop has no in-app review.
inline std::string StorePageUrl() { return std::string("appstream://") + kApplicationId; }

// The privacy-policy page, below the game's assets folder: our own document, shipped with the
// game and opened from the disk.
inline constexpr const char* kPrivacyPolicyPage = "privacy/privacy-policy.html";

// The support mail address. None yet: "Write Email" opens a mail with no recipient.
inline constexpr const char* kSupportEmail = "";

}  // namespace platform::product
