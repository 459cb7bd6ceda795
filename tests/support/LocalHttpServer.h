#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace platform::testing {

// A one-shot HTTP responder on 127.0.0.1: it takes one request, keeps it for the test to look at,
// and answers with the canned response.
class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::string response) : response_(std::move(response)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  ~LocalHttpServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  uint16_t Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // The request as it arrived, once it has been answered.
  std::string Request() {
    std::lock_guard lock(mutex_);
    return request_;
  }

 private:
  void Serve() {
    pollfd entry{listener_, POLLIN, 0};
    if (poll(&entry, 1, 10000) <= 0) return;
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    std::string request = ReadRequest(client);
    {
      std::lock_guard lock(mutex_);
      request_ = request;
    }
    send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
    close(client);
  }

  static std::string ReadRequest(int client) {
    std::string request;
    char buffer[4096];
    size_t wanted = std::string::npos;
    while (request.size() < wanted) {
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
  int listener_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::string request_;
};

}  // namespace platform::testing
