#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/net/LatencyProbe.h"
#include "shell/IStartupPing.h"

namespace shell {

// The start-up ping as a TCP connect to one address, given up at its limit.
class TcpStartupPing : public IStartupPing {
 public:
  TcpStartupPing(std::string host, std::uint16_t port, std::chrono::milliseconds timeout)
      : host_(std::move(host)), port_(port), timeout_(timeout) {}

  void Start() override { probe_.Start(host_, port_, timeout_); }
  std::optional<Result> Poll() override;

  // The host and port of an http(s) address ("https://host:8443/path" gives host, 8443);
  // false when it has none.
  static bool AddressOf(const std::string& url, std::string& host, std::uint16_t& port);

 private:
  std::string host_;
  std::uint16_t port_;
  std::chrono::milliseconds timeout_;
  platform::net::LatencyProbe probe_;
};

}  // namespace shell
