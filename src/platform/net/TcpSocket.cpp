/*
 * Builds a stream socket and a read-until-closed loop on top of Socket, with one deadline shared
 * by all the reads.
 */
#include "platform/net/TcpSocket.h"

#include <sys/socket.h>

#include <algorithm>

namespace platform::net {

TcpSocket::TcpSocket() : Socket(SOCK_STREAM) {}

NetResult TcpSocket::ReceiveAll(std::string& out, Timeout timeout, size_t maxBytes) {
  out.clear();
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string chunk;
  while (out.size() < maxBytes) {
    auto remaining = std::chrono::duration_cast<Timeout>(deadline - std::chrono::steady_clock::now());
    // With 10000 bytes of room left it asks for 10000, not 64 KiB, so out never passes maxBytes.
    NetResult result = Receive(chunk, std::min<size_t>(64 * 1024, maxBytes - out.size()), std::max(remaining, Timeout(0)));
    if (result.status == NetStatus::Closed) return NetResult::Success();
    if (!result) return result;
    out += chunk;
  }
  return NetResult::Success();
}

}  // namespace platform::net
