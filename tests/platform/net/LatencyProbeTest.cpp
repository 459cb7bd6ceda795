/*
 * Measures TCP connect times to ports on the loopback interface, first with the blocking Measure
 * call and then with a probe that runs in the background. Port supplies both kinds of target, one
 * that accepts connections and one that refuses them. The background probe is started once and
 * then polled until it hands over its result.
 */
#include "platform/net/LatencyProbe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace platform::net {
namespace {

using namespace std::chrono_literals;

// A bound TCP port on 127.0.0.1, listening or closed.
struct Port {
  explicit Port(bool listening) {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in address is still 0, so the kernel picks a free one; getsockname below reads back
    // which.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (listening) listen(fd, 4);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    number = ntohs(address.sin_port);
  }
  ~Port() { close(fd); }
  int fd = -1;
  uint16_t number = 0;
};

TEST(LatencyProbeTest, MeasuresAConnectToAListeningPort) {
  Port open(true);
  LatencyProbe::Result result = LatencyProbe::Measure("127.0.0.1", open.number, 5s);
  ASSERT_TRUE(result.latency) << result.error;
  EXPECT_GE(result.latency->count(), 0);
}

TEST(LatencyProbeTest, ClosedPortGivesNoLatencyAndAReason) {
  // Bound but not listening: the port stays reserved, so no other process can start answering on
  // it during the test.
  Port closed(false);
  LatencyProbe::Result result = LatencyProbe::Measure("127.0.0.1", closed.number, 5s);
  EXPECT_FALSE(result.latency);
  EXPECT_FALSE(result.error.empty());
}

TEST(LatencyProbeTest, BackgroundProbeIsPolledUntilItFinishes) {
  Port open(true);
  LatencyProbe probe;
  EXPECT_FALSE(probe.IsRunning());
  EXPECT_FALSE(probe.Poll());
  probe.Start("127.0.0.1", open.number, 5s);
  std::optional<LatencyProbe::Result> result;
  // Up to 1000 polls with 10 ms between them give about 10 s, twice the probe's own 5 s limit, so
  // a probe that times out can still report it here.
  for (int frame = 0; frame < 1000 && !result; ++frame) {
    result = probe.Poll();
    if (!result) std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->latency) << result->error;
  EXPECT_FALSE(probe.IsRunning());
}

}  // namespace
}  // namespace platform::net
