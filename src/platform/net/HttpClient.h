#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  long status = 0;       // the HTTP status; 0 when no answer came
  HttpHeaders headers;   // of the final answer, in arrival order
  std::string body;
  std::string error;     // empty when an answer came, whatever its status

  bool Answered() const { return error.empty(); }
  // The first header of that name, compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
};

// HTTP and HTTPS requests through libcurl. Each call blocks up to its time-out, so callers on the
// main thread run it in the background; failures come back in `error`, never as exceptions.
class HttpClient {
 public:
  using Timeout = std::chrono::milliseconds;

  // Plain http to this machine: the host localhost, 127.x.y.z or [::1], with no user part.
  static bool IsLoopbackHttp(std::string_view url);
  // Whether an answer may send a request from one address on to the other: to https, or plain http
  // from this machine to this machine. A few such hops are followed; the time-out covers them all.
  static bool MayRedirect(std::string_view from, std::string_view to);

  HttpResponse Get(const std::string& url, const HttpHeaders& headers = {}, Timeout timeout = Timeout(10000)) const;
  // Answers longer than this are given up as errors (default 16 MiB), so a hostile server can't
  // fill the memory.
  void SetMaxBodyBytes(std::size_t bytes) { maxBodyBytes_ = bytes; }
  // Requests from now on are given up (as an error) soon after the stop is requested: curl looks
  // at it at least once a second while it waits.
  void CancelOn(std::stop_token stop) { stop_ = std::move(stop); }

  HttpResponse PostJson(const std::string& url, const std::string& json, const HttpHeaders& headers = {},
                        Timeout timeout = Timeout(10000)) const;

 private:
  HttpResponse Perform(const std::string& url, const HttpHeaders& headers, Timeout timeout,
                       const std::string* postBody) const;
  // One request; redirect is set to the resolved Location of a 3xx answer.
  HttpResponse PerformOnce(const std::string& url, const HttpHeaders& headers, Timeout timeout,
                           const std::string* postBody, std::string& redirect) const;

  std::size_t maxBodyBytes_ = std::size_t{16} << 20;
  std::stop_token stop_;
};

}  // namespace platform::net
