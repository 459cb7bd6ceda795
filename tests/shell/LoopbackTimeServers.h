#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace shell::testing {

// A socket bound on one loopback address (127.0.0.N) and the given port, 0 for any free one.
inline int BindLoopback(int type, const std::string& address, std::uint16_t port, std::uint16_t& boundPort) {
  int fd = socket(AF_INET, type | SOCK_CLOEXEC, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(port);
  inet_pton(AF_INET, address.c_str(), &where.sin_addr);
  int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
    close(fd);
    throw std::runtime_error("can't bind " + address + ":" + std::to_string(port));
  }
  socklen_t length = sizeof where;
  getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length);
  boundPort = ntohs(where.sin_port);
  return fd;
}

// A daytime server on a loopback address: every connection gets the line and is closed, or,
// when `silent`, is accepted and held open without a byte until the server goes.
class DaytimeServer {
 public:
  DaytimeServer(std::string address, std::uint16_t port, std::string line, bool silent = false)
      : address_(std::move(address)), line_(std::move(line)), silent_(silent) {
    listener_ = BindLoopback(SOCK_STREAM, address_, port, port_);
    listen(listener_, 8);
    thread_ = std::thread([this] { Serve(); });
  }
  ~DaytimeServer() {
    stop_ = true;
    thread_.join();
    for (int client : held_) close(client);
    close(listener_);
  }

  std::uint16_t Port() const { return port_; }
  const std::string& Address() const { return address_; }
  int Connections() const { return connections_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd entry{listener_, POLLIN, 0};
      if (poll(&entry, 1, 20) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      ++connections_;
      if (silent_) {
        held_.push_back(client);
        continue;
      }
      send(client, line_.data(), line_.size(), MSG_NOSIGNAL);
      close(client);
    }
  }

  std::string address_;
  std::string line_;
  bool silent_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::vector<int> held_;
  std::thread thread_;
};

// An NTP server on a loopback address: answers each datagram with the reply (which may be short),
// or stays silent when the reply is empty. Keeps the requests it got.
class NtpServer {
 public:
  NtpServer(std::string address, std::string reply, std::uint16_t port = 0)
      : address_(std::move(address)), reply_(std::move(reply)) {
    socket_ = BindLoopback(SOCK_DGRAM, address_, port, port_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~NtpServer() {
    stop_ = true;
    thread_.join();
    close(socket_);
  }

  std::uint16_t Port() const { return port_; }
  std::vector<std::string> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd entry{socket_, POLLIN, 0};
      if (poll(&entry, 1, 20) <= 0) continue;
      char buffer[512];
      sockaddr_storage from{};
      socklen_t length = sizeof from;
      ssize_t got = recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
      if (got < 0) continue;
      {
        std::lock_guard lock(mutex_);
        requests_.emplace_back(buffer, static_cast<std::size_t>(got));
      }
      if (!reply_.empty()) {
        sendto(socket_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
      }
    }
  }

  std::string address_;
  std::string reply_;
  int socket_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
};

// A 48-byte NTP reply whose transmit timestamp (bytes 40 to 47) is the given eight bytes.
inline std::string NtpReply(const std::vector<std::uint8_t>& transmit) {
  std::string reply(48, '\0');
  reply[0] = 0x1C;  // server mode
  for (std::size_t i = 0; i < transmit.size() && i < 8; ++i) reply[40 + i] = static_cast<char>(transmit[i]);
  return reply;
}

}  // namespace shell::testing
