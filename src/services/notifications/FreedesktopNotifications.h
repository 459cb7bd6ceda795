#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct sd_bus;
struct sd_bus_slot;

namespace services::notifications {

// A client of the desktop's notification server (org.freedesktop.Notifications on the session
// bus), through sd-bus. Calls wait at most a short time, so a hung server never stalls the game.
class FreedesktopNotifications {
 public:
  static constexpr const char* kService = "org.freedesktop.Notifications";
  static constexpr const char* kPath = "/org/freedesktop/Notifications";

  struct Message {
    std::string appName;
    std::string appIcon;
    std::string summary;
    std::string body;
    std::string desktopEntry;  // the "desktop-entry" hint
    std::uint8_t urgency = 1;  // 0 low, 1 normal, 2 critical
    bool suppressSound = false;
    std::int32_t expireMs = -1;  // -1 the server's choice, 0 never
  };

  // Connects to the bus at `address`; an empty address means this session's bus.
  explicit FreedesktopNotifications(const std::string& address);
  ~FreedesktopNotifications();
  FreedesktopNotifications(const FreedesktopNotifications&) = delete;
  FreedesktopNotifications& operator=(const FreedesktopNotifications&) = delete;

  bool Connected() const { return bus_ != nullptr; }
  // Whether a server owns the name now or the bus can start one.
  bool ServerAvailable();
  // The server's id of the shown notification; empty when it could not be shown.
  std::optional<std::uint32_t> Notify(const Message& message);
  bool Close(std::uint32_t id);
  // Handles everything the bus has sent; signals reach the callbacks from here.
  void Process();

  std::function<void(std::uint32_t id, std::uint32_t reason)> onClosed;
  std::function<void(std::uint32_t id, const std::string& action)> onAction;

 private:
  bool CallBool(const char* member, const char* name);
  void Subscribe();
  // Whether the server reads the body as markup; asked once per connection.
  bool ReadsBodyMarkup();


  sd_bus* bus_ = nullptr;
  sd_bus_slot* closedSlot_ = nullptr;
  sd_bus_slot* actionSlot_ = nullptr;
  std::optional<bool> bodyMarkup_;
};

// The body as a server that reads markup shows it literally: &, < and > escaped.
std::string EscapeBodyMarkup(const std::string& text);

}  // namespace services::notifications
