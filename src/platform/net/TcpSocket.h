#pragma once

#include "platform/net/Socket.h"

namespace platform::net {

// A TCP connection. Connect gives up at the limit (the connect itself doesn't block).
class TcpSocket : public Socket {
 public:
  TcpSocket();

  NetResult Connect(const std::string& host, uint16_t port, Timeout timeout) { return ConnectTo(host, port, timeout); }
  // Reads until the other side closes, the limit passes or `maxBytes` have come; `out` keeps what
  // came in every case. A close by the other side is the normal end here, so it reports Ok.
  NetResult ReceiveAll(std::string& out, Timeout timeout, size_t maxBytes = 1 << 20);
};

}  // namespace platform::net
