/*
 * Times a TCP connect, name lookup included, on the calling thread or through std::async, with the
 * future as the only state carried from Start to Poll.
 */
#include "platform/net/LatencyProbe.h"

#include "platform/net/TcpSocket.h"

namespace platform::net {

LatencyProbe::Result LatencyProbe::Measure(const std::string& host, uint16_t port, std::chrono::milliseconds timeout) {
  auto start = std::chrono::steady_clock::now();
  TcpSocket socket;
  NetResult connected = socket.Connect(host, port, timeout);
  if (!connected) return {std::nullopt, connected.error};
  return {std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start), ""};
}

void LatencyProbe::Start(const std::string& host, uint16_t port, std::chrono::milliseconds timeout) {
  pending_ = std::async(std::launch::async, [host, port, timeout] { return Measure(host, port, timeout); });
}

std::optional<LatencyProbe::Result> LatencyProbe::Poll() {
  if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  // get() leaves the future invalid, so a result is handed out at most once and IsRunning turns
  // false only after this call.
  return pending_.get();
}

}  // namespace platform::net
