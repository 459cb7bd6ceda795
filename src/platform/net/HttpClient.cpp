/*
 * Performs blocking HTTP requests through libcurl and reports failures as text in the response.
 * Get and PostJson both end in Perform, which loops over redirects and gives each hop to
 * PerformOnce with the time that is left. PerformOnce sets up a new curl handle for its hop, and
 * curl calls back into the functions here to collect the body and headers and to look for a stop.
 * The body limit and the stop token are the client's only state, so set them before the request
 * they should govern.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace platform::net {

namespace {

// A few hops, each checked; a longer chain is no configuration server's.
constexpr int kMaxRedirects = 5;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// curl's global setup must come before its other calls, and call_once keeps requests starting on
// several threads from running it twice.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal takes b's length from a. The casts matter too:
  // tolower is undefined for a negative char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Carries the limit into OnBody and the reason back out: curl itself reports only a failed write,
// so PerformOnce reads overflowed to name the real cause.
struct BodySink {
  std::string* body;
  std::size_t limit;
  bool overflowed = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& sink = *static_cast<BodySink*>(user);
  // Checked before appending, so the body never grows past the limit. With a limit of 10 and 8
  // bytes held, a chunk of 2 still fits and a chunk of 3 ends the transfer.
  if (sink.body->size() + size * count > sink.limit) {
    sink.overflowed = true;
    return 0;  // curl ends the transfer
  }
  sink.body->append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& headers = *static_cast<HttpHeaders*>(user);
  std::string_view line(data, size * count);
  // Each answer (after a redirect or a "100 Continue") starts with its status line.
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
    headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

// curl's progress call: a non-zero answer ends the transfer.
int OnProgress(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualNoCase(key, name)) return value;
  }
  return std::nullopt;
}

bool HttpClient::IsLoopbackHttp(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (!StartsWith(url, kScheme)) return false;
  const std::string_view rest = url.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // "http://127.0.0.1@elsewhere/" names elsewhere.
  if (authority.find('@') != std::string_view::npos) return false;
  // The IPv6 literal holds colons itself, so it is matched before the split at the port. "[::1]"
  // and "[::1]:8080" pass, "[::1]x" does not.
  if (StartsWith(authority, "[::1]")) return authority.size() == 5 || authority[5] == ':';
  const std::string_view host = authority.substr(0, authority.find(':'));
  if (host == "localhost") return true;
  // The digits-and-dots test turns away host names that merely begin like the address, such as
  // "127.example.com".
  return StartsWith(host, "127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

bool HttpClient::MayRedirect(std::string_view from, std::string_view to) {
  if (StartsWith(to, "https://")) return true;
  return IsLoopbackHttp(from) && IsLoopbackHttp(to);
}

HttpResponse HttpClient::Get(const std::string& url, const HttpHeaders& headers, Timeout timeout) const {
  return Perform(url, headers, timeout, nullptr);
}

HttpResponse HttpClient::PostJson(const std::string& url, const std::string& json, const HttpHeaders& headers,
                                  Timeout timeout) const {
  HttpHeaders withType = headers;
  withType.emplace_back("Content-Type", "application/json");
  return Perform(url, withType, timeout, &json);
}

namespace {

HttpResponse Failed(std::string error) {
  HttpResponse response;
  response.error = std::move(error);
  return response;
}

}  // namespace

// Redirects are followed here, not by curl, so that every hop meets the address rule: an answer
// must not send the request on to plain http off this machine, nor an https address down to http.
HttpResponse HttpClient::Perform(const std::string& url, const HttpHeaders& headers, Timeout timeout,
                                 const std::string* postBody) const {
  // One deadline covers all hops: with 10 s allowed and 4 s spent on the first, the second gets
  // about 6 s.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string address = url;
  for (int hop = 0;; ++hop) {
    const auto left = std::chrono::duration_cast<Timeout>(deadline - std::chrono::steady_clock::now());
    // The first hop is exempt, so even a zero time-out makes one attempt, which PerformOnce gives
    // 1 ms.
    if (hop > 0 && left <= Timeout(0)) return Failed("timed out after " + std::to_string(hop) + " redirects");
    std::string next;
    HttpResponse response = PerformOnce(address, headers, left, postBody, next);
    if (!response.Answered() || next.empty()) return response;
    // hop counts from 0, so five redirects are followed with at most six requests; a redirect in
    // the sixth answer is the error.
    if (hop == kMaxRedirects) return Failed("more than " + std::to_string(kMaxRedirects) + " redirects");
    if (!MayRedirect(address, next)) return Failed("redirect from " + address + " to " + next + " refused");
    // As curl and browsers do: these three ask the new address without the body.
    if (response.status == 301 || response.status == 302 || response.status == 303) postBody = nullptr;
    // Other redirect statuses, such as 307 and 308, reach this point with postBody intact and
    // repeat the POST.
    address = std::move(next);
  }
}

HttpResponse HttpClient::PerformOnce(const std::string& url, const HttpHeaders& headers, Timeout timeout,
                                     const std::string* postBody, std::string& redirect) const {
  InitCurlOnce();
  HttpResponse response;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    response.error = "can't start an HTTP request";
    return response;
  }
  std::unique_ptr<curl_slist, HeaderListDeleter> list;
  for (const auto& [name, value] : headers) {
    std::string line = name + ": " + value;
    // The append returns the list's head, which is new for the first header, so ownership is
    // released to curl and taken back. curl copies the text, so line may go out of scope.
    list.reset(curl_slist_append(list.release(), line.c_str()));
  }
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Signals can't carry curl's time-outs in a threaded program.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Zero would mean "no limit" to curl.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout.count())));
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "freecell/" FREECELL_VERSION);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list.get());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
  // curl keeps only pointers to the sink, the headers, the list and the post body, so all of them
  // must outlive curl_easy_perform.
  BodySink sink{&response.body, maxBodyBytes_};
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &response.headers);
  if (stop_.stop_possible()) {
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stop_);
    // curl leaves progress calls off by default; without this OnProgress would never run and a
    // stop would go unnoticed.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  }
  if (postBody) {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, postBody->data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
  }

  CURLcode rc = curl_easy_perform(handle);
  if (rc != CURLE_OK) {
    // The order matters: an overflow also fills in curl's own write error, so the flag is asked
    // first. curl_easy_strerror is the fallback when curl left errorText empty.
    response.error = sink.overflowed               ? "the answer is longer than " + std::to_string(maxBodyBytes_) + " bytes"
                     : rc == CURLE_ABORTED_BY_CALLBACK ? "canceled"
                     : *errorText                      ? errorText
                                                       : curl_easy_strerror(rc);
    // A transfer can break off after headers and part of the body have come; clearing them keeps a
    // failed response from looking like a short answer.
    response.status = 0;
    response.headers.clear();
    response.body.clear();
    return response;
  }
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
  // Set only for a 3xx answer with a Location, resolved against the address asked.
  const char* location = nullptr;
  if (response.status / 100 == 3 && curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
    // The string belongs to the curl handle, so it is copied before the handle is freed on return.
    // A 3xx without a Location leaves redirect empty, and Perform returns it as the final answer.
    redirect = location;
  }
  return response;
}

}  // namespace platform::net
