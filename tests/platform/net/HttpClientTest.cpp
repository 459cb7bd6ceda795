/*
 * Runs real requests through HttpClient against a small local server that gives a canned answer.
 * The tests look at both ends of the exchange: the HttpResponse the client built, and the raw
 * request text the server recorded. Failures come back in the response as well, told apart by
 * Answered() and the error text.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include "support/LocalHttpServer.h"

namespace platform::net {
namespace {

using namespace std::chrono_literals;

// A 404 is used on purpose: an error status still counts as answered, with its headers and body
// intact.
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
  // Header names match without regard to case, and the spaces around the value in the canned
  // answer are stripped.
  EXPECT_EQ(response.Header("X-CUSTOM"), "spaced value");
  EXPECT_EQ(response.Header("Missing"), std::nullopt);
  EXPECT_EQ(response.body, "nope!");

  std::string request = server.Request();
  // rfind with position 0 can match only at the start of the text, so this is a starts-with check
  // on the request line.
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
  EXPECT_NE(request.find("\r\nContent-Length: " + std::to_string(json.size()) + "\r\n"), std::string::npos);
  // The blank line ends the headers, so the body has to follow it unchanged and be the last thing
  // sent.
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
  EXPECT_FALSE(response.Answered());
  EXPECT_FALSE(response.error.empty());
  // Status 0 marks that no HTTP status line came back.
  EXPECT_EQ(response.status, 0);
}

TEST(HttpClientTest, OtherSchemesAreRefused) {
  // The empty body shows that no file content was handed back through a file URL.
  HttpResponse response = HttpClient().Get("file:///etc/hostname", {}, 5s);
  EXPECT_FALSE(response.Answered());
  EXPECT_TRUE(response.body.empty());
}

}  // namespace
}  // namespace platform::net
