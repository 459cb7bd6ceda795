#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace platform::testing {

// An HTTP responder on 127.0.0.1: every connection that sends a request gets the canned response,
// after an optional delay; one that closes without a request (a reachability ping) gets nothing.
// It keeps the last request for the test to look at, and stops by itself when destroyed or after
// half a minute.
class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::string response, std::chrono::milliseconds delay = std::chrono::milliseconds(0))
      : response_(std::move(response)), delay_(delay) {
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

  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // A whole response carrying a JSON document.
  static std::string JsonResponse(const std::string& body, int status = 200) {
    return "HTTP/1.1 " + std::to_string(status) + " OK\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }

  uint16_t Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // How many requests came (each is answered once its delay is over).
  int Requests() const { return requests_; }

  // The last request as it arrived, once it has been answered.
  std::string Request() {
    std::lock_guard lock(mutex_);
    return request_;
  }

 private:
  void Serve() {
    // Each round is bounded, so the server ends soon after it is told to.
    for (int round = 0; round < 600 && !stop_; ++round) {
      pollfd entry{listener_, POLLIN, 0};
      if (poll(&entry, 1, 50) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request = ReadRequest(client);
      if (!request.empty()) {
        {
          std::lock_guard lock(mutex_);
          request_ = std::move(request);
        }
        ++requests_;
        const auto until = std::chrono::steady_clock::now() + delay_;
        while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
      }
      close(client);
    }
  }

  // The head and, when it names a length, the body; empty for a connection that sends nothing.
  static std::string ReadRequest(int client) {
    std::string request;
    char buffer[4096];
    size_t wanted = std::string::npos;
    pollfd entry{client, POLLIN, 0};
    while (request.size() < wanted && poll(&entry, 1, 2000) > 0) {
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
      size_t headerEnd = request.find("\r\n\r\n");
      if (headerEnd != std::string::npos && wanted == std::string::npos) {
        size_t length = 0;
        if (size_t at = request.find("Content-Length: "); at != std::string::npos && at < headerEnd) {
          length = std::stoul(request.substr(at + 16));
        }
        wanted = headerEnd + 4 + length;
      }
    }
    return request;
  }

  std::string response_;
  std::chrono::milliseconds delay_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::string request_;
};

}  // namespace platform::testing
