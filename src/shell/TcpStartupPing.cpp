/*
 * Reports a TCP connect as the start-up ping and works out from a web address which host and port
 * to connect to. Poll hands on the probe's state: nothing while it runs, an unanswered result when
 * it ended without a latency, else the latency count.
 */
#include "shell/TcpStartupPing.h"

#include <charconv>

namespace shell {

std::optional<IStartupPing::Result> TcpStartupPing::Poll() {
  auto result = probe_.Poll();
  if (!result) return std::nullopt;
  if (!result->latency) return Result{false, 0.0};
  return Result{true, static_cast<double>(result->latency->count())};
}

bool TcpStartupPing::AddressOf(const std::string& url, std::string& host, std::uint16_t& port) {
  std::size_t start = 0;
  if (url.rfind("https://", 0) == 0) {
    start = 8;
    port = 443;
  } else if (url.rfind("http://", 0) == 0) {
    start = 7;
    port = 80;
  } else {
    return false;
  }
  // With no path, query or fragment the search gives npos; the length is then still huge and
  // substr stops at the end.
  std::string authority = url.substr(start, url.find_first_of("/?#", start) - start);
  if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string portText;
  if (authority.starts_with("[")) {
    const auto close = authority.find(']');
    if (close == std::string::npos) return false;
    host = authority.substr(1, close - 1);
    if (close + 1 < authority.size() && authority[close + 1] == ':') portText = authority.substr(close + 2);
  } else {
    const auto colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string::npos) portText = authority.substr(colon + 1);
  }
  if (!portText.empty()) {
    std::uint16_t value = 0;
    const auto [stop, error] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
    // The whole text must be a number from 1 to 65535: "8443x", "0" and "70000" all fail.
    if (error != std::errc() || stop != portText.data() + portText.size() || value == 0) return false;
    port = value;
  }
  return !host.empty();
}

}  // namespace shell
