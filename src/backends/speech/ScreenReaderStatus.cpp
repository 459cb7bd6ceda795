/*
 * Asks the session bus for one property and turns every outcome into yes or no. Enabled opens a
 * connection, builds the call, waits for the reply and unpacks it; a failure at any step is logged
 * and counts as no. Each query uses a connection of its own, and small owner structs release the
 * sd-bus objects on every return path.
 */
#include "backends/speech/ScreenReaderStatus.h"

#include <systemd/sd-bus.h>

#include <cstring>

#include "platform/Log.h"

namespace backends {
namespace {

constexpr const char* kTag = "Speech";

// Declared first in Enabled, so it is destroyed last, after the messages and the error. The
// release accepts null, so a failed open needs no special case.
struct Bus {
  sd_bus* value = nullptr;
  ~Bus() { sd_bus_flush_close_unref(value); }
};
struct Message {
  sd_bus_message* value = nullptr;
  ~Message() { sd_bus_message_unref(value); }
};
struct Error {
  sd_bus_error value = SD_BUS_ERROR_NULL;
  ~Error() { sd_bus_error_free(&value); }
};

int Open(const std::string& address, Bus& bus) {
  if (address.empty()) return sd_bus_open_user(&bus.value);
  int r = sd_bus_new(&bus.value);
  if (r >= 0) r = sd_bus_set_address(bus.value, address.c_str());
  // Makes sd-bus send the Hello greeting that a message bus expects before other calls.
  if (r >= 0) r = sd_bus_set_bus_client(bus.value, 1);
  if (r >= 0) r = sd_bus_start(bus.value);
  return r;
}

}  // namespace

bool ScreenReaderStatus::Enabled(const std::string& busAddress) {
  Bus bus;
  int r = Open(busAddress, bus);
  if (r < 0) {
    platform::Log::Info(kTag, std::string("no session bus, so no screen reader: ") + std::strerror(-r));
    return false;
  }
  Message call;
  // From here r keeps the first negative errno: each later step runs only while r is not negative.
  r = sd_bus_message_new_method_call(bus.value, &call.value, "org.a11y.Bus", "/org/a11y/bus",
                                     "org.freedesktop.DBus.Properties", "Get");
  // A desktop whose accessibility bus is not running has no screen reader; asking must not start it.
  if (r >= 0) r = sd_bus_message_set_auto_start(call.value, 0);
  if (r >= 0) r = sd_bus_message_append(call.value, "ss", "org.a11y.Status", "ScreenReaderEnabled");
  Message reply;
  Error error;
  // sd-bus counts the timeout in microseconds: 500 ms becomes 500000.
  if (r >= 0) r = sd_bus_call(bus.value, call.value, kTimeoutMs * 1000ULL, &error.value, &reply.value);
  // sd-bus writes a D-Bus boolean into an int; a C++ bool would be too small.
  int enabled = 0;
  if (r >= 0) r = sd_bus_message_read(reply.value, "v", "b", &enabled);
  if (r < 0) {
    const char* why = sd_bus_error_is_set(&error.value) ? error.value.message : std::strerror(-r);
    platform::Log::Info(kTag, std::string("no accessibility bus, so no screen reader: ") + (why ? why : ""));
    return false;
  }
  platform::Log::Info(kTag, enabled ? "a screen reader runs" : "no screen reader runs");
  return enabled != 0;
}

}  // namespace backends
