/*
 * Runs blocking HTTP requests, each on a curl handle of its own. Get and PostJson both lead to
 * Perform, which sets the options, runs the transfer and returns the response. Meanwhile curl
 * calls OnBody, OnHeader and OnProgress, which work on objects that Perform keeps alive until the
 * transfer ends. When curl reports a failure, the response is emptied and the reason put in its
 * error; a status such as 404 still counts as an answer.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace platform::net {

namespace {

constexpr long kMaxRedirects = 5;

void InitCurlOnce() {
  // curl's global set-up must come before its other calls; call_once lets several threads make the
  // first request.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The result is a view into the caller's text, so OnHeader copies it into strings before curl
// reuses its buffer.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The flag lets Perform tell a body that was too long from other write errors.
struct BodySink {
  std::string* body;
  std::size_t limit;
  bool overflowed = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& sink = *static_cast<BodySink*>(user);
  // Tested before appending, so the body never exceeds the limit: with a limit of 100 and 90 bytes
  // held, 10 more fit and 11 don't.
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
    // Split at the first colon only, so "Date: 10:20:30" keeps the colons of its value. Trimming
    // also takes off the line end.
    headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  // The full count is returned for skipped lines too, as any other number would make curl end the
  // transfer.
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

HttpResponse HttpClient::Get(const std::string& url, const HttpHeaders& headers, Timeout timeout) const {
  return Perform(url, headers, timeout, nullptr);
}

HttpResponse HttpClient::PostJson(const std::string& url, const std::string& json, const HttpHeaders& headers,
                                  Timeout timeout) const {
  HttpHeaders withType = headers;
  withType.emplace_back("Content-Type", "application/json");
  // The pointer makes Perform send a POST, even when the text is empty.
  return Perform(url, withType, timeout, &json);
}

HttpResponse HttpClient::Perform(const std::string& url, const HttpHeaders& headers, Timeout timeout,
                                 const std::string* postBody) const {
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
    // Appending returns the list's head, so ownership is released for the call and taken back with
    // the result. curl copies the line.
    list.reset(curl_slist_append(list.release(), line.c_str()));
  }
  // Zeroed, so an empty text after a failure means that curl wrote no details and the general text
  // for the code is used.
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  // Both settings are needed: this one covers the address itself, the next one the redirects that
  // curl follows.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Signals can't carry curl's time-outs in a threaded program.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Zero would mean "no limit" to curl.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout.count())));
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "freecell/" FREECELL_VERSION);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  // curl doesn't copy the list, so it must live until the transfer is over.
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list.get());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
  BodySink sink{&response.body, maxBodyBytes_};
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &response.headers);
  if (stop_.stop_possible()) {
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stop_);
    // curl leaves the progress function uncalled unless this is switched off.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  }
  if (postBody) {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // curl reads the body from the caller's string without copying it. The explicit size lets it
    // contain zero bytes.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, postBody->data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
  }

  CURLcode rc = curl_easy_perform(handle);
  if (rc != CURLE_OK) {
    // The overflow is asked about first, because curl reports it just as a failed write.
    // Cancellation comes next, then curl's detailed text, then the general one.
    response.error = sink.overflowed               ? "the answer is longer than " + std::to_string(maxBodyBytes_) + " bytes"
                     : rc == CURLE_ABORTED_BY_CALLBACK ? "canceled"
                     : *errorText                      ? errorText
                                                       : curl_easy_strerror(rc);
    // A transfer can fail after headers and part of a body have arrived; dropping them keeps a
    // cut-off answer from being taken for a whole one.
    response.status = 0;
    response.headers.clear();
    response.body.clear();
    return response;
  }
  // After redirects this is the status of the last answer, matching the headers that OnHeader
  // kept.
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace platform::net
