/*
 * Puts time limits and cancellation on non-blocking POSIX sockets. Connecting, sending and
 * receiving each turn their timeout into one deadline at the start and spend it across all their
 * steps. Send and Receive try the system call first, let WaitFor poll only when the call would
 * block, and then try again. A lookup with a deadline runs on a detached thread that shares a
 * Lookup with the caller. Failures come back as NetResult, and fd_ is -1 whenever no descriptor is
 * owned.
 */
#include "platform/net/Socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform::net {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait that can be canceled looks at its stop token.
constexpr std::chrono::milliseconds kCancelSlice{20};

NetResult Canceled() { return NetResult::Failure(NetStatus::Canceled, "canceled"); }

// The wait until the deadline, or the next look at the stop token if that comes first.
Clock::time_point NextWake(Clock::time_point deadline, const std::stop_token& stop) {
  // Without a stop source the wait can sleep straight to the deadline. With one, a deadline 500 ms
  // away gives a wake in 20 ms, and a deadline 5 ms away gives one in 5 ms.
  return stop.stop_possible() ? std::min(deadline, Clock::now() + kCancelSlice) : deadline;
}

NetResult SystemFailure(const std::string& what, int code) {
  // Only a refused connection gets a status of its own here; other codes survive just in the text.
  NetStatus status = code == ECONNREFUSED ? NetStatus::Refused : NetStatus::Failed;
  return NetResult::Failure(status, what + ": " + std::strerror(code));
}

// Waits for `events` on the socket until the deadline, or until the stop is requested; never
// reports a time-out before the deadline.
NetResult WaitFor(int fd, short events, Clock::time_point deadline, const std::stop_token& stop) {
  while (true) {
    if (stop.stop_requested()) return Canceled();
    // Rounding up turns a remainder of 0.3 ms into 1 ms; truncating it to 0 would report the
    // time-out too early.
    auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (remaining.count() <= 0) return NetResult::Failure(NetStatus::TimedOut, "timed out");
    const auto slice = std::chrono::ceil<std::chrono::milliseconds>(NextWake(deadline, stop) - Clock::now());
    pollfd entry{fd, events, 0};
    // A slice that has already run out becomes 0, because poll takes a negative timeout as a wait
    // without end.
    int ready = poll(&entry, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(slice.count(), 0)));
    // poll also counts error and hang-up conditions as ready, so success here only means the wait
    // is over; the caller learns the outcome from its next call on the socket.
    if (ready > 0) return NetResult::Success();
    if (ready < 0 && errno != EINTR) return SystemFailure("poll", errno);
  }
}

struct AddressListDeleter {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

addrinfo Hints(const std::string& host, int type) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = type;
  // With a null node name, AI_PASSIVE yields the wildcard address, which is what a bind to an
  // empty host needs. The port is passed as digits, so no service name has to be looked up.
  hints.ai_flags = AI_NUMERICSERV | (host.empty() ? AI_PASSIVE : 0);
  return hints;
}

AddressList Resolved(const std::string& host, int rc, addrinfo* found, std::string& error) {
  if (rc != 0) {
    error = "can't resolve " + host + ": " + gai_strerror(rc);
    return nullptr;
  }
  // From here the list frees itself; on the failure path there is no list to own.
  return AddressList(found);
}

AddressList Resolve(const std::string& host, uint16_t port, int type, std::string& error) {
  const addrinfo hints = Hints(host, type);
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  int rc = getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found);
  return Resolved(host, rc, found, error);
}

// One name lookup, shared by the caller and the thread that runs it.
struct Lookup {
  // Guards the fields below. Whichever flag is set first under it, done or abandoned, decides who
  // frees the list: the caller or the lookup thread.
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;
  int rc = 0;
  addrinfo* found = nullptr;
};

// getaddrinfo takes no time limit, and a name service that doesn't answer can hold it for many
// seconds; so it runs on a thread of its own, and when the deadline passes first the caller goes
// on while the thread ends by itself later (dropping what it found).
AddressList Resolve(const std::string& host, uint16_t port, int type, std::string& error,
                    Clock::time_point deadline, const std::stop_token& stop) {
  // Shared ownership keeps the mutex and the condition variable alive for whichever side finishes
  // last. The thread also gets its own copies of the host, port text and hints, since the caller
  // may have returned by then.
  auto lookup = std::make_shared<Lookup>();
  try {
    std::thread([lookup, host, service = std::to_string(port), hints = Hints(host, type)] {
      addrinfo* found = nullptr;
      const int rc = getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found);
      std::lock_guard lock(lookup->mutex);
      if (lookup->abandoned) {
        if (rc == 0) freeaddrinfo(found);
        return;
      }
      lookup->rc = rc;
      lookup->found = found;
      lookup->done = true;
      lookup->finished.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    // When no thread can be started the lookup runs on the calling thread, where neither the
    // deadline nor the stop token can cut it short.
    return Resolve(host, port, type, error);
  }
  std::unique_lock lock(lookup->mutex);
  while (!lookup->done) {
    if (stop.stop_requested() || Clock::now() >= deadline) {
      lookup->abandoned = true;
      error = stop.stop_requested() ? "canceled" : "can't resolve " + host + ": no answer in time";
      return nullptr;
    }
    // Waiting releases the lock, so the thread can store its answer. A wait that ends without one
    // goes back to the loop, which looks at the stop token and the deadline again.
    lookup->finished.wait_until(lock, NextWake(deadline, stop), [&lookup] { return lookup->done; });
  }
  return Resolved(host, lookup->rc, lookup->found, error);
}

int OpenSocket(const addrinfo& address) {
  return socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
}

}  // namespace

Socket::Socket(Socket&& other) noexcept : fd_(other.fd_), type_(other.type_), stop_(std::move(other.stop_)) {
  // The source must give up the descriptor, or both destructors would close it.
  other.fd_ = -1;
}

Socket& Socket::operator=(Socket&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    type_ = other.type_;
    stop_ = std::move(other.stop_);
    other.fd_ = -1;
  }
  return *this;
}

void Socket::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

NetResult Socket::ConnectTo(const std::string& host, uint16_t port, Timeout timeout) {
  // The old connection goes before the lookup starts, so a failed attempt leaves the socket
  // closed.
  Close();
  auto deadline = Clock::now() + timeout;
  std::string error;
  AddressList list = Resolve(host, port, type_, error, deadline, stop_);
  // Checked before the list, because a canceled lookup also returns null and would otherwise be
  // reported as Unresolved.
  if (stop_.stop_requested()) return Canceled();
  if (!list) return NetResult::Failure(NetStatus::Unresolved, error);

  // Holds the failure of the latest attempt, so when no address works the caller gets the last
  // reason.
  NetResult last = NetResult::Failure(NetStatus::Failed, "no address for " + host);
  for (const addrinfo* address = list.get(); address; address = address->ai_next) {
    int fd = OpenSocket(*address);
    if (fd < 0) {
      last = SystemFailure("socket", errno);
      continue;
    }
    last = NetResult::Success();
    if (connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
      if (errno != EINPROGRESS) {
        last = SystemFailure("connect to " + host, errno);
      } else if (last = WaitFor(fd, POLLOUT, deadline, stop_); last) {
        // Writable only means that the connect has ended, well or badly; SO_ERROR tells which.
        int code = 0;
        socklen_t length = sizeof(code);
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &length);
        if (code != 0) last = SystemFailure("connect to " + host, code);
      }
    }
    if (last) {
      fd_ = fd;
      return last;
    }
    close(fd);
    // The deadline and the stop apply to all addresses together, so trying another after either is
    // pointless. A refusal or other error moves on to the next address.
    if (last.status == NetStatus::TimedOut || last.status == NetStatus::Canceled) break;
  }
  return last;
}

NetResult Socket::BindTo(const std::string& host, uint16_t port) {
  Close();
  std::string error;
  AddressList list = Resolve(host, port, type_, error);
  if (!list) return NetResult::Failure(NetStatus::Unresolved, error);
  int fd = OpenSocket(*list);
  if (fd < 0) return SystemFailure("socket", errno);
  if (bind(fd, list->ai_addr, list->ai_addrlen) != 0) {
    // Built before close, which may overwrite errno.
    NetResult failure = SystemFailure("bind " + host + ":" + std::to_string(port), errno);
    close(fd);
    return failure;
  }
  fd_ = fd;
  return NetResult::Success();
}

uint16_t Socket::BoundPort() const {
  // Large enough for either address family. After a bind to port 0, this is how the port the
  // system chose is found.
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (fd_ < 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return 0;
}

NetResult Socket::Send(std::string_view data, Timeout timeout) {
  if (fd_ < 0) return NetResult::Failure(NetStatus::Failed, "send on a closed socket");
  auto deadline = Clock::now() + timeout;
  do {
    // MSG_NOSIGNAL makes a write to a connection the peer has closed fail with EPIPE instead of
    // raising SIGPIPE, which ends the process by default.
    ssize_t sent = send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
      // A stream may take only part: if 600 of 1000 bytes go out, the next send offers the
      // remaining 400.
      data.remove_prefix(static_cast<size_t>(sent));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return SystemFailure("send", errno);
    // On a time-out or a stop, part of a stream's data may already have been sent.
    if (NetResult ready = WaitFor(fd_, POLLOUT, deadline, stop_); !ready) return ready;
  } while (!data.empty());
  return NetResult::Success();
}

NetResult Socket::Receive(std::string& out, size_t maxBytes, Timeout timeout) {
  out.clear();
  if (fd_ < 0) return NetResult::Failure(NetStatus::Failed, "receive on a closed socket");
  auto deadline = Clock::now() + timeout;
  // recv needs the full room up front. The string is cut to the received length afterwards, and
  // the failure paths clear it so the filler never reaches the caller.
  out.resize(maxBytes);
  while (true) {
    ssize_t received = recv(fd_, out.data(), out.size(), 0);
    if (received >= 0) {
      out.resize(static_cast<size_t>(received));
      // An empty datagram is a message; an empty read on a stream is the end.
      if (received == 0 && type_ == SOCK_STREAM && maxBytes > 0) {
        // A read with no room also returns 0, so only a read that had room counts as the end.
        return NetResult::Failure(NetStatus::Closed, "connection closed");
      }
      return NetResult::Success();
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      out.clear();
      return SystemFailure("receive", errno);
    }
    if (NetResult ready = WaitFor(fd_, POLLIN, deadline, stop_); !ready) {
      out.clear();
      return ready;
    }
  }
}

}  // namespace platform::net
