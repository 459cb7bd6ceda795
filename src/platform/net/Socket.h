#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/net/NetResult.h"

namespace platform::net {

// A non-blocking POSIX socket whose every wait has a limit. TcpSocket and UdpSocket add the
// connecting; sending and receiving on a connected socket are the same for both.
class Socket {
 public:
  using Timeout = std::chrono::milliseconds;

  ~Socket() { Close(); }
  Socket(Socket&& other) noexcept;
  Socket& operator=(Socket&& other) noexcept;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // From now on every wait of this socket (the name lookup, connecting, sending, receiving) ends
  // as Canceled soon after the stop is requested, so that a program quitting never waits out a
  // slow server.
  void CancelOn(std::stop_token stop) { stop_ = std::move(stop); }
  void Close();

  // Sends all of `data` (one datagram on UDP) within the limit.
  NetResult Send(std::string_view data, Timeout timeout);
  // Receives what arrives first, at most `maxBytes`, into `out` (replacing it).
  NetResult Receive(std::string& out, size_t maxBytes, Timeout timeout);

 protected:
  explicit Socket(int type) : type_(type) {}

  // Resolves the host and connects to the first address that accepts, all within the limit.
  NetResult ConnectTo(const std::string& host, uint16_t port, Timeout timeout);
  NetResult BindTo(const std::string& host, uint16_t port);
  // The port the socket is bound to; 0 when it is not.
  uint16_t BoundPort() const;

 private:
  int fd_ = -1;
  int type_ = 0;
  std::stop_token stop_;
};

}  // namespace platform::net
