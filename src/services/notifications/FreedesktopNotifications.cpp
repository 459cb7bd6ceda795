/*
 * Talks to the desktop's notification server over D-Bus: it sends and closes notifications and
 * hands the server's signals to onClosed and onAction. The constructor connects and subscribes; if
 * connecting fails, bus_ stays null, and sending, closing and processing then return without doing
 * anything. Signals reach the handlers only through Process(), which therefore has to be called
 * regularly. Method calls wait for their reply, up to the timeout set on the bus.
 */
#include "services/notifications/FreedesktopNotifications.h"

#include <systemd/sd-bus.h>

#include <cstdlib>
#include <cstring>

#include "platform/Log.h"

namespace services::notifications {
namespace {

constexpr const char* kTag = "Veko Notifications :";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// In microseconds, so 2 seconds. The caller is blocked while it waits, and sd-bus's usual limit of
// 25 seconds would freeze a game for far too long.
constexpr std::uint64_t kCallTimeoutUs = 2'000'000;

// Frees what sd-bus hands out at the end of a scope.
struct BusError {
  sd_bus_error value = SD_BUS_ERROR_NULL;
  ~BusError() { sd_bus_error_free(&value); }
  std::string Text() const { return value.message ? value.message : (value.name ? value.name : "unknown error"); }
};
struct MessageRef {
  sd_bus_message* value = nullptr;
  ~MessageRef() { sd_bus_message_unref(value); }
};

int OnClosedSignal(sd_bus_message* message, void* userdata, sd_bus_error*) {
  auto* self = static_cast<FreedesktopNotifications*>(userdata);
  std::uint32_t id = 0, reason = 0;
  if (sd_bus_message_read(message, "uu", &id, &reason) >= 0 && self->onClosed) self->onClosed(id, reason);
  // Zero lets sd-bus pass the message on to other handlers; a negative value would report a
  // failure.
  return 0;
}

int OnActionSignal(sd_bus_message* message, void* userdata, sd_bus_error*) {
  auto* self = static_cast<FreedesktopNotifications*>(userdata);
  std::uint32_t id = 0;
  const char* action = nullptr;
  // `action` points into the message and is valid only as long as it, so a handler that wants to
  // keep it needs a copy.
  if (sd_bus_message_read(message, "us", &id, &action) >= 0 && self->onAction) self->onAction(id, action ? action : "");
  return 0;
}

// Appends the hints dictionary of Notify (a{sv}).
int AppendHints(sd_bus_message* call, const FreedesktopNotifications::Message& m) {
  // Once a step fails, r stays negative and the remaining steps are skipped. The types matter to
  // the server: urgency must be a byte ("y"), and sd-bus takes a boolean ("b") as an int.
  int r = sd_bus_message_open_container(call, 'a', "{sv}");
  if (r >= 0 && !m.desktopEntry.empty()) r = sd_bus_message_append(call, "{sv}", "desktop-entry", "s", m.desktopEntry.c_str());
  if (r >= 0) r = sd_bus_message_append(call, "{sv}", "urgency", "y", m.urgency);
  if (r >= 0 && m.suppressSound) r = sd_bus_message_append(call, "{sv}", "suppress-sound", "b", 1);
  if (r >= 0) r = sd_bus_message_close_container(call);
  return r;
}

}  // namespace

FreedesktopNotifications::FreedesktopNotifications(const std::string& address) {
  int r = 0;
  if (address.empty()) {
    r = sd_bus_open_user(&bus_);
  } else {
    r = sd_bus_new(&bus_);
    if (r >= 0) r = sd_bus_set_address(bus_, address.c_str());
    // Makes sd-bus say Hello when it starts, without which a message bus gives the connection no
    // name and accepts no other calls from it.
    if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
    if (r >= 0) r = sd_bus_start(bus_);
  }
  if (r < 0) {
    platform::Log::Info(kTag, std::string("no session bus: ") + std::strerror(-r));
    // Returns null, and a null bus_ is how the other methods know there is no connection.
    bus_ = sd_bus_flush_close_unref(bus_);
    return;
  }
  sd_bus_set_method_call_timeout(bus_, kCallTimeoutUs);
  Subscribe();
}

FreedesktopNotifications::~FreedesktopNotifications() {
  // A slot keeps its own reference to the bus, so the slots go before the bus is closed and
  // released.
  sd_bus_slot_unref(closedSlot_);
  sd_bus_slot_unref(actionSlot_);
  sd_bus_flush_close_unref(bus_);
}

void FreedesktopNotifications::Subscribe() {
  // No sender is given and the match is by path and interface, so the subscription also holds for
  // a server that starts or restarts later.
  sd_bus_match_signal(bus_, &closedSlot_, nullptr, kPath, kInterface, "NotificationClosed", OnClosedSignal, this);
  sd_bus_match_signal(bus_, &actionSlot_, nullptr, kPath, kInterface, "ActionInvoked", OnActionSignal, this);
}

bool FreedesktopNotifications::CallBool(const char* member, const char* name) {
  BusError error;
  MessageRef reply;
  if (sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", member,
                         &error.value, &reply.value, "s", name) < 0) {
    return false;
  }
  // sd-bus writes an int for "b"; a bool here would be too small for it.
  int answer = 0;
  return sd_bus_message_read(reply.value, "b", &answer) >= 0 && answer;
}

bool FreedesktopNotifications::ServerAvailable() {
  if (!bus_) return false;
  if (CallBool("NameHasOwner", kService)) return true;
  // A server the bus starts on the first call counts as well.
  BusError error;
  MessageRef reply;
  if (sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "ListActivatableNames", &error.value, &reply.value, "") < 0) {
    return false;
  }
  char** names = nullptr;
  if (sd_bus_message_read_strv(reply.value, &names) < 0) return false;
  bool found = false;
  // The loop runs to the end even after a match, because the array and each string in it belong to
  // the caller and have to be freed.
  for (char** n = names; n && *n; ++n) {
    found = found || std::strcmp(*n, kService) == 0;
    free(*n);
  }
  free(names);
  return found;
}

bool FreedesktopNotifications::ReadsBodyMarkup() {
  if (bodyMarkup_) return *bodyMarkup_;
  BusError error;
  MessageRef reply;
  char** caps = nullptr;
  bool markup = false;
  if (sd_bus_call_method(bus_, kService, kPath, kInterface, "GetCapabilities", &error.value, &reply.value, "") >= 0 &&
      sd_bus_message_read_strv(reply.value, &caps) >= 0) {
    for (char** c = caps; c && *c; ++c) {
      markup = markup || std::strcmp(*c, "body-markup") == 0;
      free(*c);
    }
    free(caps);
    // Kept only after a successful query, so the server is asked once.
    bodyMarkup_ = markup;
  }
  // A failed query is asked again next time; meanwhile escaping is the safe guess, as a server
  // without markup shows the entities at worst, while one with markup would drop tagged text.
  return bodyMarkup_.value_or(true);
}

// Replaces in a single pass, so the & of an added entity is not escaped again. Going byte by byte
// is fine for UTF-8, where these three signs can't occur inside a longer character.
std::string EscapeBodyMarkup(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<std::uint32_t> FreedesktopNotifications::Notify(const Message& m) {
  if (!bus_) return std::nullopt;
  // Texts are ours, but a translation with & or < must not turn into markup or vanish.
  const std::string body = ReadsBodyMarkup() ? EscapeBodyMarkup(m.body) : m.body;
  MessageRef call;
  int r = sd_bus_message_new_method_call(bus_, &call.value, kService, kPath, kInterface, "Notify");
  // The arguments must follow the order of the specification's Notify call. The 0u is the id to
  // replace, where 0 asks for a new notification.
  if (r >= 0) r = sd_bus_message_append(call.value, "susss", m.appName.c_str(), 0u, m.appIcon.c_str(),
                                        m.summary.c_str(), body.c_str());
  // An array of zero elements: no action buttons.
  if (r >= 0) r = sd_bus_message_append(call.value, "as", 0);
  if (r >= 0) r = AppendHints(call.value, m);
  if (r >= 0) r = sd_bus_message_append(call.value, "i", m.expireMs);
  if (r < 0) {
    platform::Log::Warning(kTag, std::string("can't build the notification: ") + std::strerror(-r));
    return std::nullopt;
  }
  BusError error;
  MessageRef reply;
  // A timeout of 0 means the one set on the bus in the constructor.
  if (sd_bus_call(bus_, call.value, 0, &error.value, &reply.value) < 0) {
    platform::Log::Warning(kTag, "the notification server refused: " + error.Text());
    return std::nullopt;
  }
  std::uint32_t id = 0;
  if (sd_bus_message_read(reply.value, "u", &id) < 0) return std::nullopt;
  return id;
}

bool FreedesktopNotifications::Close(std::uint32_t id) {
  if (!bus_) return false;
  BusError error;
  MessageRef reply;
  const int r = sd_bus_call_method(bus_, kService, kPath, kInterface, "CloseNotification", &error.value,
                                   &reply.value, "u", id);
  // True says only that the server answered without an error.
  return r >= 0;
}

void FreedesktopNotifications::Process() {
  if (!bus_) return;
  // Bounded: a flood of messages can't hold the frame.
  for (int i = 0; i < 64; ++i) {
    // Each call handles at most one message and returns 0 when nothing is left or a negative value
    // on an error. What exceeds 64 waits for the next call.
    const int r = sd_bus_process(bus_, nullptr);
    if (r <= 0) break;
  }
}

}  // namespace services::notifications
