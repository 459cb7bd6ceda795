#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace shell::testing {

// An HTTP server on 127.0.0.1 that answers every connection with one JSON document, after an
// optional delay; for the configuration fetch (the start-up ping connects to it too). It stops
// by itself when destroyed.
class ConfigServer {
 public:
  explicit ConfigServer(std::string body, std::chrono::milliseconds delay = std::chrono::milliseconds(0),
                        int status = 200)
      : delay_(delay) {
    response_ = "HTTP/1.1 " + std::to_string(status) + " OK\r\nContent-Type: application/json\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  ~ConfigServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.json"; }
  int Requests() const { return requests_; }

 private:
  void Serve() {
    // Each round is bounded, so the server ends soon after it is told to.
    for (int round = 0; round < 600 && !stop_; ++round) {
      pollfd entry{listener_, POLLIN, 0};
      if (poll(&entry, 1, 50) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      if (ReadRequest(client)) {
        ++requests_;
        const auto until = std::chrono::steady_clock::now() + delay_;
        while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
      }
      close(client);
    }
  }

  // False for a connection that closes without a request (the ping).
  static bool ReadRequest(int client) {
    std::string request;
    char buffer[2048];
    pollfd entry{client, POLLIN, 0};
    while (request.find("\r\n\r\n") == std::string::npos && poll(&entry, 1, 2000) > 0) {
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    return !request.empty();
  }

  std::string response_;
  std::chrono::milliseconds delay_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
};

}  // namespace shell::testing
