/*
 * Runs the HTTP client against small servers on this machine that send a prepared answer and
 * remember what they were asked. Each test checks both ends: the response the client hands back
 * and, through the server, the exact request it sent or the number of requests. An HTTP error
 * status still counts as an answer, while a missing server, a refused scheme or a forbidden
 * redirect gives an error text and no body. The redirect rule is first tried by itself on pairs of
 * addresses and then through real hops.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include "support/LocalHttpServer.h"

namespace platform::net {
namespace {

using namespace std::chrono_literals;

// The canned answer is awkward on purpose: a 404 must still count as answered, header names are
// looked up in another case, and the spaces around the custom value must be gone.
TEST(HttpClientTest, GetReturnsStatusHeadersAndBody) {
  testing::LocalHttpServer server(
      "HTTP/1.1 404 Not Found\r\n"
      "Date: Tue, 01 Apr 2025 10:00:00 GMT\r\n"
      "X-Custom:   spaced value  \r\n"
      "Content-Length: 5\r\n"
      "Connection: close\r\n"
      "\r\n"
      "nope!");
  HttpResponse response = HttpClient().Get(server.Url("/time"), {{"X-Game", "freecell"}}, 5s);
  ASSERT_TRUE(response.Answered()) << response.error;
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.Header("date"), "Tue, 01 Apr 2025 10:00:00 GMT");
  EXPECT_EQ(response.Header("X-CUSTOM"), "spaced value");
  EXPECT_EQ(response.Header("Missing"), std::nullopt);
  EXPECT_EQ(response.body, "nope!");

  std::string request = server.Request();
  // rfind with position 0 can match only at the start, so this asks whether the request begins
  // with that line.
  EXPECT_EQ(request.rfind("GET /time HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("\r\nX-Game: freecell\r\n"), std::string::npos) << request;
}

TEST(HttpClientTest, PostCarriesTheJsonBodyWithItsContentType) {
  testing::LocalHttpServer server("HTTP/1.1 201 Created\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  const std::string json = R"({"data":{"game":"FreeCell","event":"level_start","language":"English"}})";
  HttpResponse response = HttpClient().PostJson(server.Url("/events"), json, {}, 5s);
  ASSERT_TRUE(response.Answered()) << response.error;
  EXPECT_EQ(response.status, 201);

  std::string request = server.Request();
  EXPECT_EQ(request.rfind("POST /events HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << request;
  // The length is computed from the same string that was sent, so changing the JSON above doesn't
  // break the check.
  EXPECT_NE(request.find("\r\nContent-Length: " + std::to_string(json.size()) + "\r\n"), std::string::npos);
  // The blank line ends the headers, and the JSON must follow it unchanged, with nothing after it.
  EXPECT_TRUE(request.ends_with("\r\n\r\n" + json)) << request;
}

TEST(HttpClientTest, NoServerIsAnErrorResult) {
  // A port that just served one request and is closed now.
  std::string url;
  {
    testing::LocalHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    url = server.Url("/");
    HttpClient().Get(url, {}, 5s);
  }
  HttpResponse response = HttpClient().Get(url, {}, 5s);
  // Failure is reported in the result, not by an exception: an error text, and a status of 0,
  // which no HTTP server sends.
  EXPECT_FALSE(response.Answered());
  EXPECT_FALSE(response.error.empty());
  EXPECT_EQ(response.status, 0);
}

TEST(HttpClientTest, OtherSchemesAreRefused) {
  HttpResponse response = HttpClient().Get("file:///etc/hostname", {}, 5s);
  EXPECT_FALSE(response.Answered());
  // The empty body shows that nothing of the local file was read.
  EXPECT_TRUE(response.body.empty());
}

// The answer carries the four-byte body "move", so that a test can tell whether a redirect's own
// body slipped into the final response.
std::string Redirect(const std::string& location, int status = 302) {
  return "HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + location +
         "\r\nContent-Length: 4\r\nConnection: close\r\n\r\nmove";
}

TEST(HttpClientTest, ARedirectMayLeadToHttpsOrFromThisMachineToThisMachine) {
  const struct {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"https://a.example/c", "https://b.example/c", true},
      {"http://127.0.0.1:8080/c", "https://b.example/c", true},
      {"http://127.0.0.1:8080/c", "http://localhost:9/c", true},
      {"http://[::1]:8080/c", "http://127.0.0.2/c", true},
      {"https://a.example/c", "http://a.example/c", false},
      {"https://a.example/c", "http://127.0.0.1/c", false},
      {"http://127.0.0.1:8080/c", "http://b.example/c", false},
      {"http://127.0.0.1:8080/c", "http://127.0.0.1@b.example/c", false},
      {"http://127.0.0.1:8080/c", "http://0.0.0.0:8080/c", false},
      {"http://127.0.0.1:8080/c", "ftp://127.0.0.1/c", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HttpClient::MayRedirect(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
  }
}

TEST(HttpClientTest, RedirectsWithinThisMachineAreFollowed) {
  testing::LocalHttpServer target("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nX-Hop: last\r\nConnection: close\r\n\r\nhere");
  // Both addresses reach the same target, once by number and once by name, so the rule has to
  // accept "localhost" in a real hop as well.
  for (const std::string& location : {target.Url("/final"), "http://localhost:" + std::to_string(target.Port()) + "/final"}) {
    SCOPED_TRACE(location);
    testing::LocalHttpServer first(Redirect(location, 307));
    const HttpResponse response = HttpClient().Get(first.Url("/start"), {}, 5s);
    ASSERT_TRUE(response.Answered()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "here");
    EXPECT_EQ(response.Header("X-Hop"), "last");
    // Only the last answer's headers may remain; a Location left over from the first hop would
    // look like another redirect.
    EXPECT_EQ(response.Header("Location"), std::nullopt);
    EXPECT_EQ(target.Request().rfind("GET /final HTTP/1.1\r\n", 0), 0u);
  }
}

// 0.0.0.0 is no name of this machine to the rule, yet connecting to it reaches this machine: the
// refused hop would land on the test's own server, never elsewhere.
TEST(HttpClientTest, ARedirectToPlainHttpElsewhereIsRefusedUnasked) {
  testing::LocalHttpServer elsewhere(testing::LocalHttpServer::JsonResponse(R"({"showAdsLevel": 99})"));
  testing::LocalHttpServer first(Redirect("http://0.0.0.0:" + std::to_string(elsewhere.Port()) + "/c.json"));
  const HttpResponse response = HttpClient().Get(first.Url("/c.json"), {}, 5s);
  EXPECT_FALSE(response.Answered());
  EXPECT_NE(response.error.find("refused"), std::string::npos) << response.error;
  // The redirect's own 302 must not show through, or a caller could take the refused hop for an
  // answer.
  EXPECT_EQ(response.status, 0);
  EXPECT_EQ(response.body, "");
  // The counts prove the refusal came before any contact: one request to the first server, none to
  // the other.
  EXPECT_EQ(first.Requests(), 1);
  EXPECT_EQ(elsewhere.Requests(), 0);
}

TEST(HttpClientTest, AnEndlessRedirectStopsAfterAFewHops) {
  // The Location is relative, so each hop leads back to this same server, and its counter sees
  // them all.
  testing::LocalHttpServer loop(Redirect("/again"));
  const HttpResponse response = HttpClient().Get(loop.Url("/"), {}, 5s);
  EXPECT_FALSE(response.Answered());
  EXPECT_NE(response.error.find("redirects"), std::string::npos) << response.error;
  // The first request and five followed redirects make six; the client then gives up with an
  // error.
  EXPECT_EQ(loop.Requests(), 6);
}

}  // namespace
}  // namespace platform::net
