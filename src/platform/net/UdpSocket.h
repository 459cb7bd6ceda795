#pragma once

#include "platform/net/Socket.h"

namespace platform::net {

// A UDP socket. Connect only fixes the peer (nothing goes over the wire), so it answers at once;
// Receive waits for the peer's datagram up to its limit.
class UdpSocket : public Socket {
 public:
  UdpSocket();

  NetResult Connect(const std::string& host, uint16_t port, Timeout timeout = Timeout(1000)) {
    return ConnectTo(host, port, timeout);
  }
  // Binds to a local address; port 0 takes a free one (see LocalPort).
  NetResult Bind(const std::string& host, uint16_t port) { return BindTo(host, port); }
  uint16_t LocalPort() const { return BoundPort(); }
};

}  // namespace platform::net
