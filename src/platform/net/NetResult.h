#pragma once

#include <string>
#include <utility>

namespace platform::net {

enum class NetStatus {
  Ok,
  TimedOut,  // the limit passed before the operation could finish
  Refused,   // the other side answered that nobody listens there
  Closed,    // the other side closed the connection
  Unresolved,  // the host name has no address (or no name service answered)
  Canceled,  // the caller asked the wait to stop (see Socket::CancelOn)
  Failed,    // anything else; the text says what
};

// The outcome of a network operation: network trouble is an answer, never an exception.
struct NetResult {
  NetStatus status = NetStatus::Ok;
  std::string error;

  bool Ok() const { return status == NetStatus::Ok; }
  explicit operator bool() const { return Ok(); }

  static NetResult Success() { return {}; }
  static NetResult Failure(NetStatus status, std::string error) { return {status, std::move(error)}; }
};

}  // namespace platform::net
