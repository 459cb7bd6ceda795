/*
 * Checks the answer of ScreenReaderStatus::Enabled for a given bus address over real D-Bus
 * traffic. For each desktop a private bus is started, AccessibilityBus may take its name there and
 * serve the status properties from a thread of its own, and the test's thread then asks. The last
 * test gives an address where no bus listens.
 */
#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <optional>
#include <thread>

#include "backends/speech/ScreenReaderStatus.h"
#include "services/notifications/PrivateSessionBus.h"

namespace backends {
namespace {

using services::notifications::testing::PrivateSessionBus;

// The accessibility bus's launcher as the desktop runs it: it owns org.a11y.Bus on the test's
// bus and answers the org.a11y.Status properties.
class AccessibilityBus {
 public:
  // Each step runs only while r is not negative, so the first error is kept and reported once. The
  // properties are added before the name is requested, so a client that finds the name finds them
  // too. The thread starts last, which leaves the connection to one thread at a time.
  AccessibilityBus(const std::string& address, bool screenReader) : screenReader_(screenReader) {
    int r = sd_bus_new(&bus_);
    if (r >= 0) r = sd_bus_set_address(bus_, address.c_str());
    if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
    if (r >= 0) r = sd_bus_start(bus_);
    if (r >= 0) r = sd_bus_add_object_vtable(bus_, &slot_, "/org/a11y/bus", "org.a11y.Status", kTable, this);
    if (r >= 0) r = sd_bus_request_name(bus_, "org.a11y.Bus", 0);
    if (r < 0) {
      ADD_FAILURE() << "the accessibility bus can't start on " << address;
      return;
    }
    thread_ = std::thread([this] {
      while (!stop_) {
        while (sd_bus_process(bus_, nullptr) > 0) {
        }
        // The timeout is in microseconds: an idle loop looks at stop_ again after about 20 ms,
        // which bounds the join in the destructor.
        sd_bus_wait(bus_, 20'000);
      }
    });
  }
  ~AccessibilityBus() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    sd_bus_slot_unref(slot_);
    sd_bus_flush_close_unref(bus_);
  }

 private:
  // Serves both properties from the one flag. The "b" type takes an int from the variable
  // arguments, hence 1 or 0.
  static int Read(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* self, sd_bus_error*) {
    return sd_bus_message_append(reply, "b", static_cast<AccessibilityBus*>(self)->screenReader_ ? 1 : 0);
  }
  static inline const sd_bus_vtable kTable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_PROPERTY("IsEnabled", "b", Read, 0, 0),
      SD_BUS_PROPERTY("ScreenReaderEnabled", "b", Read, 0, 0),
      SD_BUS_VTABLE_END,
  };

  bool screenReader_;
  sd_bus* bus_ = nullptr;
  sd_bus_slot* slot_ = nullptr;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct Desktop {
  const char* name;
  // The accessibility bus runs and says this of the screen reader; none: it does not run.
  std::optional<bool> screenReader;
  bool expected;
};

class ScreenReaderStatusTest : public ::testing::TestWithParam<Desktop> {};

TEST_P(ScreenReaderStatusTest, ReadsTheAccessibilityBus) {
  PrivateSessionBus bus;
  // Declared after the bus, so it is destroyed first and leaves while the bus still runs.
  std::optional<AccessibilityBus> a11y;
  if (GetParam().screenReader) a11y.emplace(bus.Address(), *GetParam().screenReader);
  EXPECT_EQ(ScreenReaderStatus::Enabled(bus.Address()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScreenReaderStatusTest,
                         ::testing::Values(Desktop{"ScreenReaderOn", true, true}, Desktop{"ScreenReaderOff", false, false},
                                           Desktop{"NoAccessibilityBus", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenReaderStatusNoBusTest, NoSessionBusMeansNoScreenReader) {
  EXPECT_FALSE(ScreenReaderStatus::Enabled("unix:path=/nonexistent/freecell-test-bus"));
}

}  // namespace
}  // namespace backends
