// A desktop's accessibility bus as the game asks it, for the window tests: owns org.a11y.Bus on
// the session bus given and answers org.a11y.Status's ScreenReaderEnabled (and IsEnabled) with
// the value given, until it is stopped.
//
// usage: a11y-bus BUS_ADDRESS true|false
#include <systemd/sd-bus.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

volatile std::sig_atomic_t stop = 0;
bool screenReader = false;

int Read(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
  return sd_bus_message_append(reply, "b", screenReader ? 1 : 0);
}

const sd_bus_vtable kTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("IsEnabled", "b", Read, 0, 0),
    SD_BUS_PROPERTY("ScreenReaderEnabled", "b", Read, 0, 0),
    SD_BUS_VTABLE_END,
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: a11y-bus BUS_ADDRESS true|false\n");
    return 2;
  }
  screenReader = std::strcmp(argv[2], "true") == 0;
  std::signal(SIGTERM, [](int) { stop = 1; });
  std::signal(SIGINT, [](int) { stop = 1; });
  sd_bus* bus = nullptr;
  int r = sd_bus_new(&bus);
  if (r >= 0) r = sd_bus_set_address(bus, argv[1]);
  if (r >= 0) r = sd_bus_set_bus_client(bus, 1);
  if (r >= 0) r = sd_bus_start(bus);
  if (r >= 0) r = sd_bus_add_object_vtable(bus, nullptr, "/org/a11y/bus", "org.a11y.Status", kTable, nullptr);
  if (r >= 0) r = sd_bus_request_name(bus, "org.a11y.Bus", 0);
  if (r < 0) {
    std::fprintf(stderr, "a11y-bus: can't serve on %s: %s\n", argv[1], std::strerror(-r));
    sd_bus_flush_close_unref(bus);
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  while (!stop) {
    while (sd_bus_process(bus, nullptr) > 0) {
    }
    sd_bus_wait(bus, 100'000);
  }
  sd_bus_flush_close_unref(bus);
  return 0;
}
